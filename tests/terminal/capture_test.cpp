/*
 * Drives capture of received data from start to end on a simulated PC with a fake serial port.
 * Bytes queued on the port are taken by terminalStep, which adds them to the capture file and its
 * counter; endCapture closes the file, and the tests then read it back. The capture setting, the
 * mark on the File menu item, the open file, the counter and the status line indicator describe
 * one state and must change together. The dialog tests queue their keys before the call, since the
 * call returns only when the dialog is over.
 */
#include "terminal/capture.h"

#include <gtest/gtest.h>

#include "program/table_numbers.h"
#include "terminal/name_box.h"
#include "terminal/terminal_step.h"
#include "terminal/upload.h"
#include "terminal_fixture.h"

namespace terminal {
namespace {

using testing::TerminalFixture;

TEST(Capture, StartingCounters) {
  const struct {
    const char* name;
    bool exists;
    ExistingFile choice;
    bool started;
    std::int32_t counter;
    std::string fileAfter;  // after receiving "xyz"
  } cases[] = {
      {"new file", false, ExistingFile::Replace, true, 0, "xyz"},
      {"REPLACE", true, ExistingFile::Replace, true, 0, "xyz"},
      {"APPEND starts at the file's size", true, ExistingFile::Append, true, 5, "helloxyz"},
      {"CANCEL", true, ExistingFile::Cancel, false, 0, "hello"},
  };
  for (const auto& c : cases) {
    TerminalFixture fx;
    int& fileItem7 = fx.menus.itemState[program::menu::kFile][kCaptureItem];
    // The mark and the setting both start at 1, as after a menu choice, so a cancelled start must
    // actively turn both to -1.
    fileItem7 = 1;
    if (c.exists) fx.writeFile("LOG.TXT", "hello");
    fx.settings[program::setting::kCaptureOn] = 1;  // the menu engine checked the item

    EXPECT_EQ(startCapture(fx.ctx, "C:\\LOG.TXT", c.choice), c.started) << c.name;
    EXPECT_EQ(fx.settings[program::setting::kCaptureOn], c.started ? 1 : -1) << c.name;
    EXPECT_EQ(fx.state.captureCounter, c.counter) << c.name;
    EXPECT_EQ(fileItem7, c.started ? 1 : -1) << c.name;
    // These bytes arrive after CANCEL as well, where the file must still read "hello".
    fx.port.receive("xyz");
    terminalStep(fx.ctx);
    if (c.started) {
      // The indicator shows the counter after the three new bytes: "C 3" for a new file, "C 8"
      // when appending to the five bytes of "hello".
      EXPECT_EQ(fx.state.captureIndicator, "C " + std::to_string(c.counter + 3)) << c.name;
    }
    // Also called after CANCEL, where capture is already off; the end state must be the same.
    endCapture(fx.ctx);
    EXPECT_EQ(fileItem7, -1) << c.name;
    EXPECT_EQ(fx.readFile("LOG.TXT"), c.fileAfter) << c.name;
    EXPECT_EQ(fx.state.captureIndicator, "CAPT OFF") << c.name;
    EXPECT_EQ(fx.settings[program::setting::kCaptureOn], -1) << c.name;
    EXPECT_EQ(fx.state.captureFile, nullptr) << c.name;
  }
}

TEST(Capture, AMegabyteStreamArrivesByteForByte) {
  TerminalFixture fx;
  fx.settings[program::setting::kCaptureOn] = 1;
  ASSERT_TRUE(startCapture(fx.ctx, "C:\\BIG.CAP", ExistingFile::Replace));
  std::string stream;
  for (int line = 0; stream.size() < (1u << 20); ++line) {
    // The run of 0 to 59 filler characters, codes 33 to 122, varies the line length, so line ends
    // do not fall at regular distances in the stream.
    stream += "S1130000" + std::to_string(line * 7919) +
              std::string(static_cast<std::size_t>(line % 60), char(33 + line % 90));
    // Every third line ends with a tab, an escape sequence and a byte above 127. The screen acts
    // on such codes, but the file must hold them unchanged.
    stream += line % 3 ? "\r\n" : "\t\x1b[5;7H\xe9\r\n";
  }
  fx.port.receive(stream);
  int steps = 0;
  // The whole stream is waiting from the start, so needing more than one step shows that
  // terminalStep limits what it takes per call.
  while (fx.port.dataWaiting()) {
    terminalStep(fx.ctx);
    ++steps;
  }
  EXPECT_EQ(fx.state.captureCounter, static_cast<std::int32_t>(stream.size()));
  endCapture(fx.ctx);
  const std::string file = fx.readFile("BIG.CAP");
  ASSERT_EQ(file.size(), stream.size());
  // Compared as a bool so that a mismatch does not print two strings of a megabyte each.
  EXPECT_TRUE(file == stream);
  EXPECT_GT(steps, 1) << "capture gives way to the keyboard during a flood";
}

TEST(Capture, EndCaptureWhenOffDoesNothing) {
  TerminalFixture fx;
  // 5 is neither of the values that mark capture on or off, so a write of 1 or -1 would show.
  fx.menus.itemState[program::menu::kFile][kCaptureItem] = 5;
  endCapture(fx.ctx);
  EXPECT_EQ(fx.menus.itemState[program::menu::kFile][kCaptureItem], 5);
  EXPECT_EQ(fx.settings[program::setting::kCaptureOn], -1);
}

TEST(Capture, AFileThatCannotBeOpenedIsReported) {
  TerminalFixture fx;
  std::vector<std::string> messages;
  fx.errors.setMessageHook([&](std::string_view m) { messages.emplace_back(m); });
  fx.settings[program::setting::kCaptureOn] = 1;
  // The failed open must return false and take back the setting, which the menu had already turned
  // on.
  EXPECT_FALSE(startCapture(fx.ctx, "C:\\NO\\SUCH\\DIR.TXT", ExistingFile::Replace));
  EXPECT_EQ(fx.errors.lastError(), 76);
  EXPECT_EQ(fx.settings[program::setting::kCaptureOn], -1);
}

TEST(Capture, CaptureTextFileDialog) {
  const struct {
    const char* name;
    const char* existing;  // the file's present content, or nullptr
    int deletes;           // Del presses first (the field starts on "OLD.CAP")
    const char* keys;
    bool on;
    std::int32_t counter;
    std::string fileName;  // capture entry field 2 afterwards
  } cases[] = {
      {"a new file", nullptr, 0, "log.txt\r", true, 0, "LOG.TXT"},
      {"Enter keeps the stored name", nullptr, 0, "\r", true, 0, "OLD.CAP"},
      {"an existing file appended", "hello", 0, "log.txt\ra", true, 5, "LOG.TXT"},
      {"an existing file replaced", "hello", 0, "log.txt\rr", true, 0, "LOG.TXT"},
      {"an existing file kept: CANCEL", "hello", 0, "log.txt\r\r", false, 0, "LOG.TXT"},
      {"Esc in the name field cancels", nullptr, 0, "log\x1b", false, 0, "OLD.CAP"},
      {"an empty name cancels", nullptr, 7, "\r", false, 0, "OLD.CAP"},
      // The message waits for a key (the blank), then the name is asked again.
      {"an illegal name is asked again", nullptr, 0, "a*b.cap\r new.txt\r", true, 0, "NEW.TXT"},
      {"a 5-character extension is refused", nullptr, 0, "flood.txtxt\r capture1.log\r", true, 0,
       "CAPTURE1.LOG"},
      {"a refused character", nullptr, 0, "my-log.txt\r capture2.log\r", true, 0, "CAPTURE2.LOG"},
  };
  for (const auto& c : cases) {
    TerminalFixture fx;
    fx.strings.field(program::entry::kCapture, 2) = "OLD.CAP";
    if (c.existing) fx.writeFile("LOG.TXT", c.existing);
    fx.settings[program::setting::kCaptureOn] = 1;
    fx.menus.itemState[program::menu::kFile][kCaptureItem] = 1;
    // Row 1 gets visible content because the dialog writes there too; a row left blank would hide
    // a failure to restore it.
    for (int col = 1; col <= 80; ++col) fx.pc.video().put(1, col, 'M', 0x70);
    const std::string before = fx.pc.video().text();
    // 83 is the scan code of Del. Seven presses empty the seven characters of OLD.CAP, which then
    // counts as a cancel.
    for (int k = 0; k < c.deletes; ++k) fx.pc.extended(83);
    // In "log.txt\ra" the first Enter ends the name and "a" picks append for the existing file. In
    // "log.txt\r\r" the second Enter takes the preselected CANCEL.
    fx.pc.type(c.keys);
    captureTextFile(fx.ctx, true);
    EXPECT_EQ(fx.settings[program::setting::kCaptureOn], c.on ? 1 : -1) << c.name;
    EXPECT_EQ(fx.menus.itemState[program::menu::kFile][kCaptureItem], c.on ? 1 : -1) << c.name;
    EXPECT_EQ(fx.state.captureFile != nullptr, c.on) << c.name;
    EXPECT_EQ(fx.state.captureCounter, c.counter) << c.name;
    EXPECT_EQ(fx.strings.field(program::entry::kCapture, 1), "C:\\") << c.name;
    // An accepted name is stored in upper case, and stays stored even if CANCEL follows at the
    // existing file question. Esc or an empty name leaves the old one.
    EXPECT_EQ(fx.strings.field(program::entry::kCapture, 2), c.fileName) << c.name;
    EXPECT_EQ(fx.pc.video().text(), before) << c.name << ": the screen is restored";
    // All queued keys must be used up; a key left over would mean that the dialog asked fewer
    // questions than expected.
    EXPECT_TRUE(fx.pc.scriptDone()) << c.name;
    captureTextFile(fx.ctx, false);
    EXPECT_EQ(fx.state.captureFile, nullptr) << c.name;
    for (const char* refused : {"FLOOD.TXTXT", "MY-LOG.TXT", "A*B.CAP"})
      EXPECT_FALSE(std::filesystem::exists(fx.home / refused)) << c.name << ": " << refused << " was created";
  }
}

TEST(Capture, FilesThatCannotBeUsedDoNotEndTheSession) {
  TerminalFixture fx;
  // fx.home stands for C:\, so this directory is what the typed name "logs" finds.
  std::filesystem::create_directory(fx.home / "LOGS");
  fx.settings[program::setting::kCaptureOn] = 1;
  // A directory is refused as a name (the key wait takes the blank) and asked again.
  fx.pc.type("logs\r new.txt\r");
  captureTextFile(fx.ctx, true);
  EXPECT_EQ(fx.strings.field(program::entry::kCapture, 2), "NEW.TXT");
  EXPECT_EQ(fx.settings[program::setting::kCaptureOn], 1);
  captureTextFile(fx.ctx, false);
}

TEST(Capture, ErrorsTheHandlerWouldEndTheProgramOnAreOnlyTold) {
  TerminalFixture fx;
  std::vector<std::string> handlerMessages;
  fx.errors.setMessageHook([&](std::string_view m) { handlerMessages.emplace_back(m); });
  std::string shown;
  // The step runs while the message waits for a key. It reads row 25 while the text is still up,
  // then supplies the key that lets reportFileError return.
  fx.pc.step([&](platform::HeadlessPc& pc) {
    shown = pc.video().rowText(25);
    pc.keyboard().pushAscii(' ');
  });
  reportFileError(fx.ctx, platform::dos::DosError::PermissionDenied, "C:\\RO.TXT");
  EXPECT_EQ(fx.errors.lastError(), 70);
  // The permission error is told on row 25 without passing through the handler; the disk error
  // below does reach it, and names only the drive of the path.
  EXPECT_TRUE(handlerMessages.empty());
  EXPECT_NE(shown.find("Cannot use C:\\RO.TXT (error 70).  Press any key to continue."), std::string::npos);
  reportFileError(fx.ctx, platform::dos::DosError::DiskFull, "D:\\X");
  ASSERT_EQ(handlerMessages.size(), 1u);
  EXPECT_EQ(handlerMessages[0], "Disk full in D:.  Press any key to continue.");
}

TEST(Capture, NameBoxLayout) {
  TerminalFixture fx;
  fx.strings.field(program::entry::kCapture, 1) = "C:\\WORK\\";
  fx.settings[program::setting::kCaptureOn] = 1;
  fx.pc.step([&](platform::HeadlessPc& pc) {
    const std::string centred = "  C:\\WORK\\  ";
    EXPECT_EQ(fx.cellsAt(3, 4, 12), centred);
    // The dividing line starts one column further left and is 14 wide, as its two end pieces lie
    // on the box frame.
    EXPECT_EQ(fx.cellsAt(4, 3, 14), "\xC3" + std::string(12, '\xC4') + "\xB4");
    EXPECT_EQ(fx.cellsAt(5, 4, 12), std::string(12, '\xB0')) << "an empty name shows the fill character";
    EXPECT_NE(pc.video().rowText(25).find("Enter new Filename or press ENTER to keep, ESC to cancel"),
              std::string::npos);
    EXPECT_NE(pc.video().rowText(1).find("Enter Capture Filename"), std::string::npos);
    pc.keyboard().pushAscii(27);
  });
  captureTextFile(fx.ctx, true);
  EXPECT_EQ(fx.settings[program::setting::kCaptureOn], -1);
}

TEST(Capture, AnUploadIsCapturedToo) {
  TerminalFixture fx;
  // Returns everything sent as received data, like a board that echoes, so the uploaded text comes
  // back in on the path that capture watches.
  struct EchoingBoard : platform::serial::FakeSerialPort {
    void sendText(std::string_view text) override {
      FakeSerialPort::sendText(text);
      receive(text);
    }
  } board;
  board.open({});
  TerminalContext ctx = fx.on(board);
  fx.writeFile("PROG.S19", "S1ABC\r\nS9XYZ\r\n");
  fx.captureToString();
  UploadPlan plan;
  plan.path = "C:\\PROG.S19";
  plan.prompt = "\r";
  runUpload(ctx, plan);
  // Each line goes out with a carriage return only, so the line feeds of the file do not appear.
  // The echoed "\r" is also the text set as plan.prompt.
  EXPECT_EQ(fx.captured, "S1ABC\rS9XYZ\r");
}

TEST(Capture, TheCounterStopsAtItsLimit) {
  TerminalFixture fx;
  fx.captureToString();
  // Three bytes from here would pass the signed 32-bit limit. The counter has to stop there while
  // the data still arrives in full.
  fx.state.captureCounter = INT32_MAX - 1;
  fx.port.receive("abc");
  terminalStep(fx.ctx);
  EXPECT_EQ(fx.state.captureCounter, INT32_MAX);
  EXPECT_EQ(fx.captured, "abc");
}

TEST(Capture, CentredDirectory) {
  // Three characters in a width of 12 leave nine blanks, four before and five after. A directory
  // of 12 characters is not cut but keeps two blanks on each side, 16 in all.
  EXPECT_EQ(centredDirectory("C:\\"), "    C:\\     ");
  EXPECT_EQ(centredDirectory("C:\\WORK\\"), "  C:\\WORK\\  ");
  EXPECT_EQ(centredDirectory("C:\\WORK\\LOG\\"), "  C:\\WORK\\LOG\\  ");
}

}  // namespace
}  // namespace terminal
