// An upload stays under the user's hand and ends with its line: Esc on a
// huge line, a device that vanishes, the capture file refused.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>

#include "program/table_numbers.h"
#include "terminal/capture.h"
#include "terminal/terminal_step.h"
#include "terminal/upload.h"
#include "terminal_fixture.h"

namespace terminal {
namespace {

using testing::TerminalFixture;

UploadPlan planFor(std::string path) {
  UploadPlan plan;
  plan.path = std::move(path);
  return plan;
}

// A line at 9600 baud in virtual time: every character sent takes 10 bits
// of the clock. Sent bytes are counted, not kept.
class PacedLine : public platform::serial::FakeSerialPort {
 public:
  explicit PacedLine(platform::HeadlessPc& pc) : pc_(pc) {}
  void sendText(std::string_view text) override {
    pc_.sleep(static_cast<double>(text.size()) * 10 / 9600);
    sentBytes += text.size();
    if (escAt > 0 && escPressedAt < 0 && pc_.secondsSinceMidnight() >= escAt) {
      pc_.keyboard().pushAscii(27);
      escPressedAt = pc_.secondsSinceMidnight();
    }
  }
  std::uint64_t sentBytes = 0;
  double escAt = -1, escPressedAt = -1;

 private:
  platform::HeadlessPc& pc_;
};

TEST(UploadGuard, EscEndsAHugeLineWithinATenthOfASecond) {
  TerminalFixture fx;
  fx.strings.field(program::entry::kComm, 2) = "9600";
  std::filesystem::resize_file((std::ofstream(fx.home / "HUGE.BIN"), fx.home / "HUGE.BIN"), 300LL << 20);
  PacedLine line(fx.pc);
  line.open({});
  line.escAt = fx.pc.secondsSinceMidnight() + 0.5;
  TerminalContext ctx = fx.on(line);
  const UploadResult result = runUpload(ctx, planFor("C:\\HUGE.BIN"));
  ASSERT_GT(line.escPressedAt, 0);
  EXPECT_TRUE(result.escaped);
  EXPECT_LT(fx.pc.secondsSinceMidnight() - line.escPressedAt, 0.1);
  EXPECT_LT(line.sentBytes, 1000u) << "about half a second of the line";
}

TEST(UploadGuard, AHugeFileCostsNoMoreMemoryThanASmallOne) {
  TerminalFixture fx;
  fx.strings.field(program::entry::kComm, 2) = "115200";
  constexpr std::int64_t kSize = 64LL << 20;
  std::filesystem::resize_file((std::ofstream(fx.home / "HUGE.BIN"), fx.home / "HUGE.BIN"), kSize);
  PacedLine line(fx.pc);
  line.open({});
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  TerminalContext ctx = fx.on(line);
  const UploadResult result = runUpload(ctx, planFor("C:\\HUGE.BIN"));
  getrusage(RUSAGE_SELF, &after);
  EXPECT_EQ(line.sentBytes, static_cast<std::uint64_t>(kSize) + 1) << "the one line and its carriage return";
  EXPECT_EQ(result.sentCount, kSize + 1);
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 8 * 1024) << "kilobytes of resident memory grown";
}

// A board that prompts after every line and vanishes after some, and maybe comes back
// before the upload looks again.
class VanishingBoard : public platform::serial::FakeSerialPort {
 public:
  void sendText(std::string_view text) override {
    if (gone) sentAfterLoss += text.size();
    FakeSerialPort::sendText(text);
    if (text.find('\r') == std::string_view::npos) return;
    if (++returns == vanishAfter) {
      loseLine();
      gone = true;
      if (comesBack) lineBack();
    } else if (!gone) {
      receive("\r\n>");  // the monitor's prompt
    }
  }
  int vanishAfter = 0, returns = 0;
  bool comesBack = false, gone = false;
  std::size_t sentAfterLoss = 0;
};

TEST(UploadGuard, LosingTheDeviceEndsTheUploadForGood) {
  const struct {
    const char* name;
    const char* prompt;
    bool comesBack;
  } cases[] = {
      {"no prompt, the device stays away", "", false},
      {"no prompt, another device at once", "", true},
      {"a prompt, the device stays away", ">", false},
  };
  for (const auto& c : cases) {
    TerminalFixture fx;
    fx.strings.field(program::entry::kComm, 1) = "COM1:";
    std::string file;
    for (int k = 0; k < 10; ++k) file += "S10300001C\r\n";
    fx.writeFile("PROG.S19", file);
    VanishingBoard board;
    board.open({});
    board.vanishAfter = 2;
    board.comesBack = c.comesBack;
    UploadPlan plan = planFor("C:\\PROG.S19");
    plan.prompt = c.prompt;
    TerminalContext ctx = fx.on(board);
    const UploadResult result = runUpload(ctx, plan);
    EXPECT_TRUE(result.lost) << c.name;
    EXPECT_EQ(board.sentAfterLoss, 0u) << c.name << ": nothing goes into a new device";
    EXPECT_NE(fx.rowText(25).find("Upload aborted: COM1 lost at line " + std::string(*c.prompt ? "2" : "3") +
                                  " of 10"),
              std::string::npos)
        << c.name << ": " << fx.rowText(25);
    // The message stays through the driver's news and the next refresh,
    // and gives way after some seconds.
    board.postMessage("COM1: /dev/ttyUSB0 disconnected; reconnecting when it returns");
    EXPECT_FALSE(showPortNews(ctx)) << c.name;
    fx.pc.sleep(1.5);
    terminalStep(ctx);
    EXPECT_NE(fx.rowText(25).find("Upload aborted"), std::string::npos) << c.name;
    fx.pc.sleep(5.0);
    terminalStep(ctx);
    EXPECT_NE(fx.rowText(25).find("disconnected"), std::string::npos) << c.name << ": " << fx.rowText(25);
  }
}

TEST(UploadGuard, TheCaptureFileIsNotUploaded) {
  TerminalFixture fx;
  fx.writeFile("CAPTURE.TXT", "HELLO\r\n");
  fx.writeFile("OTHER.TXT", "HI\r\n");
  fx.strings.field(program::entry::kCapture, 1) = "C:\\";
  fx.strings.field(program::entry::kCapture, 2) = "CAPTURE.TXT";
  ASSERT_TRUE(startCapture(fx.ctx, "C:\\CAPTURE.TXT", ExistingFile::Append));
  runUpload(fx.ctx, planFor("c:\\capture.txt"));
  EXPECT_EQ(fx.port.sent(), "");
  EXPECT_NE(fx.rowText(25).find("is the capture file"), std::string::npos) << fx.rowText(25);
  runUpload(fx.ctx, planFor("C:\\OTHER.TXT"));
  EXPECT_EQ(fx.port.sent(), "HI\r") << "another file uploads while capturing";
  endCapture(fx.ctx);
  EXPECT_EQ(fx.readFile("CAPTURE.TXT"), "HELLO\r\n");
}

}  // namespace
}  // namespace terminal
