#include "terminal/board_go.h"

#include <gtest/gtest.h>

#include "program/table_numbers.h"
#include "terminal/terminal_step.h"
#include "terminal/upload.h"
#include "terminal_fixture.h"

namespace terminal {
namespace {

using testing::TerminalFixture;

TEST(BoardGo, StartAddressOfAnS9Record) {
  const struct {
    const char* line;
    std::optional<std::uint16_t> address;
  } cases[] = {
      {"S9031000EC", 0x1000},
      {"s9031000EC", std::nullopt},   // the record type is upper case
      {"S903C000", std::nullopt},     // cut short
      {"S9031000ED", std::nullopt},   // wrong checksum
      {"S9031G00EC", std::nullopt},   // not hex
      {"S9020000FD", std::nullopt},   // a count without the checksum byte
      {"S9030000FC", 0x0000},         // valid; "no address" is the caller's to judge
      {"S9031000EC  ", 0x1000},       // trailing blanks
      {"S9031000ECX", std::nullopt},  // trailing text
      {"S1031000EC", std::nullopt},   // a data record
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(s9StartAddress(c.line), c.address) << c.line;
}

TEST(BoardGo, CommandText) {
  EXPECT_EQ(goCommandText("G", 0x1000), "G 1000");
  EXPECT_EQ(goCommandText("GO", 0xB6), "GO 00B6");
}

// A board behind a UART: what it sends while the port is closed is lost,
// as the line's input is emptied when it opens again. Its monitor runs
// the program at once on its go command, whose first output is HELLO.
class UartBoard : public platform::serial::FakeSerialPort {
 public:
  void sendText(std::string_view text) override {
    FakeSerialPort::sendText(text);
    if (!isOpen()) return;
    line_ += text;
    if (line_.ends_with("\r")) {
      if (line_.starts_with("G ")) talk(line_ + "\nHELLO\r\n");
      line_.clear();
    }
  }
  void talk(std::string_view bytes) {
    if (isOpen()) receive(bytes);
  }

 private:
  std::string line_;
};

struct GoFixture : TerminalFixture {
  UartBoard board;
  TerminalContext boardCtx = on(board);
  GoFixture() {
    board.open({});
    strings.field(program::entry::kSource, 1) = "C:\\";
    strings.field(program::entry::kObject, 3) = "DEMO.S19";
    strings.field(program::entry::kComm, 1) = "COM1:";
    strings.field(program::entry::kUploadOptions, kGoCommandField) = "G";
    writeFile("DEMO.S19", "S1051000860A60\r\nS9031000EC\r\n");
    at(5, 1);
  }
  UploadResult upload() {
    UploadPlan plan;
    plan.path = "C:\\DEMO.S19";
    return runUpload(boardCtx, plan);
  }
  // Runs the terminal until what the board sent has been shown.
  void settle() {
    while (board.dataWaiting()) terminalStep(boardCtx);
  }
  bool screenHas(std::string_view text) { return pc.video().text().find(text) != std::string::npos; }
};

TEST(BoardGo, AfterTheUploadThroughTheHeldPort) {
  GoFixture fx;
  fx.captureToString();
  fx.settings[program::setting::kGoAfterUpload] = 1;
  const UploadResult result = fx.upload();
  fx.settle();
  EXPECT_TRUE(result.started);
  EXPECT_EQ(fx.board.sent(), "S1051000860A60\rS9031000EC\rG 1000\r");
  EXPECT_TRUE(fx.screenHas("HELLO")) << "the program's first output is on the screen";
  EXPECT_NE(fx.captured.find("HELLO\r\n"), std::string::npos) << "and in the capture";
}

TEST(BoardGo, NotSentWhenTheUploadDidNotEndNormallyOrNotAsked) {
  const struct {
    const char* name;
    int goAfterUpload;
    bool escape;
    const char* file;
    const char* word;
  } cases[] = {
      {"switched off", 0, false, "S9031000EC\r\n", "G"},
      {"ended by Esc", 1, true, "S9031000EC\r\n", "G"},
      {"no S9 record", 1, false, "S1051000860A60\r\n", "G"},
      {"an S9 address of 0", 1, false, "S9030000FC\r\n", "G"},
      {"no command word", 1, false, "S9031000EC\r\n", "  "},
  };
  for (const auto& c : cases) {
    GoFixture fx;
    fx.settings[program::setting::kGoAfterUpload] = static_cast<std::int16_t>(c.goAfterUpload);
    fx.strings.field(program::entry::kUploadOptions, kGoCommandField) = c.word;
    fx.writeFile("DEMO.S19", c.file);
    if (c.escape) fx.pc.keyboard().pushAscii(27);
    const UploadResult result = fx.upload();
    EXPECT_FALSE(result.started) << c.name;
    EXPECT_EQ(fx.board.sent().find("G "), std::string::npos) << c.name;
  }
}

TEST(BoardGo, OnceFromTheUtilitiesMenu) {
  GoFixture fx;
  runOnBoard(fx.boardCtx);
  fx.settle();
  EXPECT_EQ(fx.board.sent(), "G 1000\r") << "nothing is uploaded";
  EXPECT_TRUE(fx.screenHas("HELLO"));
  EXPECT_EQ(fx.board.opens(), 1) << "the port stays as it was";
}

TEST(BoardGo, FromTheMenuNothingIsSentWithoutAWayToTheBoard) {
  const struct {
    const char* name;
    bool assembled;
    bool portOpen;
    const char* message;
  } cases[] = {
      {"not assembled", false, true, "No output file to run"},
      {"port not connected", true, false, "COM1 is not connected"},
  };
  for (const auto& c : cases) {
    GoFixture fx;
    if (!c.assembled) fx.strings.field(program::entry::kObject, 3) = "";
    if (!c.portOpen) fx.board.loseLine();
    runOnBoard(fx.boardCtx);
    EXPECT_EQ(fx.board.sent(), "") << c.name;
    EXPECT_NE(fx.rowText(25).find(c.message), std::string::npos) << c.name << ": " << fx.rowText(25);
  }
}

}  // namespace
}  // namespace terminal
