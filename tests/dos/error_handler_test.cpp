// The program-wide error handler: messages, last error, kinds, exit.
#include <gtest/gtest.h>

#include <iostream>

#include "platform/dos/error_handler.h"
#include "platform/dos/error_messages.h"
#include "platform/headless_pc.h"

namespace platform::dos {
namespace {

// Checks the numbered error texts and kinds, then how ErrorHandler acts on them. trap records the
// error number, and the kind decides what follows: a silent error shows nothing, a continuable one
// shows its message and returns, a fatal one shows its message and ends the process. The message
// goes to the hook if one is set, else to the bottom screen row with a wait for a key. The exit
// path runs in death tests, whose child processes report through standard error.
TEST(ErrorMessages, AreTheTableTexts) {
  struct Case {
    int number;
    const char* message;
    ErrorKind kind;
  };
  // Row 53 is the one text that names the configuration path instead of the device. 70 has no text
  // of its own, so it gets the general wording with its number and counts as fatal.
  const Case cases[] = {
      {7, "Out of memory D:.  Press any key to exit KORVIDANE.", ErrorKind::Fatal},
      {25, "Device fault:  D:.  Press any key to continue.", ErrorKind::Continuable},
      {53, "Couldn't find C:\\KORVIDAN.CNF.  Press any key to exit KORVIDANE.", ErrorKind::Fatal},
      {57, "Device I/O Error in D:.  Press any key to continue.", ErrorKind::Continuable},
      {61, "Disk full in D:.  Press any key to continue.", ErrorKind::Continuable},
      {64, "Bad file name:  D:.  Press any key to continue.", ErrorKind::Continuable},
      {67, "Too many files:  D:.  Press any key to continue.", ErrorKind::Continuable},
      {68, "Device:  D: unavailable.  Press any key to continue.", ErrorKind::Continuable},
      {71, "Disk in D: not ready.  Press any key to continue.", ErrorKind::Continuable},
      {72, "Disk-media error in D: not ready.  Press any key to continue.", ErrorKind::Continuable},
      {76, "", ErrorKind::Silent},
      {70, "Error Number 70 occurred.  Press any key to exit KORVIDANE.", ErrorKind::Fatal},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(errorMessage(c.number, "D:", "C:\\KORVIDAN.CNF"), c.message) << c.number;
    EXPECT_EQ(errorKind(c.number), c.kind) << c.number;
  }
}

TEST(ErrorHandler, ContinuableErrorsComeBackWithTheLastErrorNumber) {
  HeadlessPc pc;
  ErrorHandler handler(pc);
  std::vector<std::string> shown;
  handler.setMessageHook([&](std::string_view m) { shown.emplace_back(m); });

  handler.trap(DosError::DiskFull, "C:");
  EXPECT_EQ(handler.lastError(), 61);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Disk full in C:.  Press any key to continue.");

  handler.clearLastError();
  handler.trap(DosError::PathNotFound);  // silent
  EXPECT_EQ(handler.lastError(), 76);
  EXPECT_EQ(shown.size(), 1u);

  // check answers true for a good status; on an error it records and shows it as trap does, then
  // answers false.
  EXPECT_TRUE(handler.check(Status()));
  EXPECT_FALSE(handler.check(DosError::DiskNotReady, "A:"));
  EXPECT_EQ(handler.lastError(), 71);
  EXPECT_EQ(shown.back(), "Disk in A: not ready.  Press any key to continue.");
}

TEST(ErrorHandler, QuietScopeOnlyRecords) {
  HeadlessPc pc;
  ErrorHandler handler(pc);
  int shown = 0;
  handler.setMessageHook([&](std::string_view) { ++shown; });
  {
    // The quiet state lasts until the end of this block. The later of the two errors is kept, so
    // lastError is 51 and not 71, and the trap after the block shows its message again.
    ErrorHandler::Quiet quiet(handler);
    handler.trap(DosError::DiskNotReady, "D:");
    handler.trap(DosError::InternalError);  // not even fatal while quiet
  }
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(handler.lastError(), 51);
  handler.trap(DosError::DiskNotReady, "D:");
  EXPECT_EQ(shown, 1);
}

TEST(ErrorHandler, WithoutAHookWritesTheLastRowAndWaitsForAKey) {
  HeadlessPc pc;
  ErrorHandler handler(pc);
  std::string seen;
  // The step is scripted ahead of the key, so it copies row 25 while the message still stands. The
  // key then ends the wait inside trap.
  pc.step([&](HeadlessPc& p) { seen = p.video().rowText(25); });
  pc.type("x");
  handler.trap(DosError::DeviceIo, "COM1");
  EXPECT_EQ(seen.find("Device I/O Error in COM1.  Press any key to continue.    "), 0u) << seen;
  EXPECT_EQ(pc.video().at(25, 1).attr, 0x07);  // the row is put back afterwards
  EXPECT_TRUE(pc.scriptDone());
  EXPECT_EQ(handler.lastError(), 57);
}

// A PC whose terminal restore can be seen from a dying child.
class RestoringPc : public HeadlessPc {
 public:
  // Writing to standard error lets the parent process see where the restore falls in the order of
  // exit steps.
  void suspend() override { std::cerr << "terminal restored" << std::endl; }
};

TEST(ErrorHandlerDeathTest, FatalErrorsTakeTheEmergencyExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The objects are built inside the lambda so that they belong to the child process that exits.
  const auto fatal = [] {
    RestoringPc pc;
    ErrorHandler handler(pc);
    handler.setConfigurationPath("C:\\KORVIDAN.CNF");
    handler.setMessageHook([](std::string_view m) { std::cerr << m << std::endl; });
    handler.setExitHook([] { std::cerr << "port closed" << std::endl; });
    handler.trap(DosError::FileNotFound, "C:");
    std::cerr << "went on" << std::endl;
  };
  // The pattern fixes the order: message, exit hook, terminal restore. The dot after "C:" matches
  // the backslash, and the final $ would make the match fail if "went on" were printed.
  EXPECT_EXIT(fatal(), ::testing::ExitedWithCode(ErrorHandler::kExitStatus),
              "Couldn't find C:.KORVIDAN.CNF.  Press any key to exit KORVIDANE.\nport closed\nterminal restored\n$");
}

TEST(ErrorHandlerDeathTest, TheEmergencyExitClearsTheScreen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto exitWithScreen = [] {
    RestoringPc pc;
    pc.video().put(3, 3, 'X', 0x1E);
    ErrorHandler handler(pc);
    // The hook reads the cell written above, so the X in the output shows that it runs while the
    // screen still has its contents.
    handler.setExitHook([&] { std::cerr << "before clear: " << pc.video().at(3, 3).ch << std::endl; });
    handler.emergencyExit();
  };
  EXPECT_EXIT(exitWithScreen(), ::testing::ExitedWithCode(1), "before clear: X\nterminal restored");
}

}  // namespace
}  // namespace platform::dos
