#include "terminal/upload.h"

#include <gtest/gtest.h>

#include "program/table_numbers.h"
#include "terminal/board_go.h"
#include "terminal_fixture.h"

namespace terminal {
namespace {

using testing::TerminalFixture;

// A board whose monitor answers every carriage return with a new line and
// its prompt.
class PromptingBoard : public platform::serial::FakeSerialPort {
 public:
  // The answer is queued before the send returns, so it is already waiting the next time the
  // upload looks at the port. Text without a carriage return gets no answer.
  void sendText(std::string_view text) override {
    FakeSerialPort::sendText(text);
    if (text.find('\r') != std::string_view::npos) receive(answer);
  }
  std::string answer = "\r\n>";
};

struct UploadFixture : TerminalFixture {
  UploadFixture() {
    strings.field(program::entry::kSource, 1) = "C:\\";
    strings.field(program::entry::kObject, 3) = "PROG.S19";
    for (int s = 67; s <= 84; ++s) settings[s] = -2;
    settings[program::setting::kProfileSlotBase + 2] = 2;  // profile slot 2 selected
    setOptions("000", "000", "", "");
  }
  // In the file selector, the upload directory's last name (the only file
  // the tests put there), then Enter.
  void chooseLastFile() {
    pc.extended(platform::key::kEnd);
    pc.type("\r");
  }
  void setOptions(const char* characterDelay, const char* lineDelay, const char* prompt,
                  const char* command) {
    strings.field(program::entry::kUploadOptions, 1) = characterDelay;
    strings.field(program::entry::kUploadOptions, 2) = lineDelay;
    strings.field(program::entry::kUploadOptions, 3) = prompt;
    strings.field(program::entry::kUploadOptions, 4) = command;
  }
};

UploadPlan planFor(std::string path) {
  UploadPlan plan;
  plan.path = std::move(path);
  return plan;
}

// Ten lines of 44 characters with CR LF ends: 460 bytes.
std::string tenLines() {
  std::string file;
  for (int k = 0; k < 10; ++k) file += "S1130000" + std::string(34, char('0' + k)) + "FF\r\n";
  return file;
}

TEST(Upload, ProgressText) {
  // The result is three characters wide in each case: a single digit gets a leading blank, and
  // from 100 on the last two digits remain, so 102 gives "02%".
  const struct {
    int percentage;
    const char* text;
  } cases[] = {{0, " 0%"}, {5, " 5%"}, {42, "42%"}, {98, "98%"}, {100, "00%"}, {102, "02%"}};
  for (const auto& c : cases) EXPECT_EQ(progressText(c.percentage), c.text) << c.percentage;
}

TEST(Upload, CurrentOutputFileSendsEveryLineWithACarriageReturn) {
  UploadFixture fx;
  fx.writeFile("prog.s19", tenLines());
  struct SlotNoted : CallsUp {
    void buildWorkingCopy(int slot) override { builtSlot = slot; }
    void saveConfiguration() override {}
    int builtSlot = 0;
  } up;
  fx.ctx.up = &up;
  const int& builtSlot = up.builtSlot;
  for (int c = 1; c <= 80; ++c) fx.pc.video().put(1, c, 'M', 0x70);
  uploadCurrentOutputFile(fx.ctx);
  EXPECT_EQ(builtSlot, 2);
  std::string expected;
  for (int k = 0; k < 10; ++k) expected += "S1130000" + std::string(34, char('0' + k)) + "FF\r";
  EXPECT_EQ(fx.port.sent(), expected);
  EXPECT_EQ(fx.rowText(1), std::string(80, 'M')) << "row 1 restored after the upload";
  EXPECT_FALSE(fx.state.uploadInProgress);
  EXPECT_NE(fx.rowText(25).find("C:\\PROG.S19"), std::string::npos)
      << "the path stays until the next refresh";
}

TEST(Upload, ProgressCountsEveryLinePlusOne) {
  UploadFixture fx;
  // A slower board: its prompt arrives after the step that sends the
  // carriage return (which looks at the port twice after sending), and it
  // notes the progress field when it answers.
  struct WatchingBoard : platform::serial::FakeSerialPort {
    platform::VideoMemory* video = nullptr;
    std::vector<std::string> progress;
    // Countdown of port polls, 0 when no answer is due. A carriage return sets it to 3, so two
    // polls pass and the third delivers the prompt.
    int pollsToAnswer = 0;
    void sendText(std::string_view text) override {
      FakeSerialPort::sendText(text);
      if (text.find('\r') != std::string_view::npos) pollsToAnswer = 3;
    }
    bool dataWaiting() override {
      if (pollsToAnswer > 0 && --pollsToAnswer == 0) {
        // Index 76 is column 77. The field is read before the prompt is queued, while the upload
        // still waits and shows the progress of the line just sent.
        progress.push_back(video->rowText(1).substr(76, 3));
        receive(">");
      }
      return FakeSerialPort::dataWaiting();
    }
  } board;
  board.video = &fx.pc.video();
  board.open({});
  TerminalContext ctx = fx.on(board);
  fx.writeFile("PROG.S19", tenLines());
  UploadPlan plan = planFor("C:\\PROG.S19");
  plan.prompt = ">";
  const UploadResult result = runUpload(ctx, plan);
  // A line counts its 44 characters plus one for its end, so 10 * 45 = 450 of 460 bytes, or 97.8
  // percent, shown as 98. After the first line, 45 of 460 is 9.8 percent, shown as 10. The
  // linefeeds are left out, so this complete upload stops short of 100.
  EXPECT_EQ(result.sentCount, 450);
  EXPECT_EQ(result.percentage, 98);
  ASSERT_FALSE(board.progress.empty());
  EXPECT_EQ(board.progress.front(), "10%");
  EXPECT_EQ(board.progress.back(), "98%");
  EXPECT_EQ(fx.pc.video().at(1, 77).ch, ' ') << "row 1 restored";
}

TEST(Upload, CommandLineFirstAndCounted) {
  UploadFixture fx;
  fx.writeFile("PROG.S19", "S9030000FC\r\n");
  fx.settings[program::setting::kAddLinefeedMode] = 2;  // outgoing linefeeds
  UploadPlan plan = planFor("C:\\PROG.S19");
  plan.command = "LOAD T";
  const UploadResult result = runUpload(fx.ctx, plan);
  EXPECT_EQ(fx.port.sent(), "LOAD T\r\nS9030000FC\r\n");
  // The command counts 6 + 1 and the record 10 + 1. Linefeeds go out in this mode but are not
  // counted: 20 characters are sent for a count of 18.
  EXPECT_EQ(result.sentCount, 7 + 11);
}

TEST(Upload, PacingWithTheVirtualClock) {
  const struct {
    const char* name;
    bool current;  // Upload Current Output File, else Upload Other File
    const char* characterDelay;
    const char* lineDelay;
    double seconds;  // for two lines of 4 characters
  } cases[] = {
      {"current: 005 waits 0.04 s a character", true, "005", "010", 8 * 0.04 + 2 * 0.10},
      {"other: 005 waits 0.05 s a character", false, "005", "010", 8 * 0.05 + 2 * 0.10},
      {"current: 001 sends whole lines", true, "001", "000", 0.0},
      {"no delays", false, "000", "000", 0.0},
  };
  for (const auto& c : cases) {
    UploadFixture fx;
    fx.writeFile("PROG.S19", "ABCD\r\nEFGH\r\n");
    fx.setOptions(c.characterDelay, c.lineDelay, "", "");
    double start = fx.pc.secondsSinceMidnight();
    if (!c.current) {
      // The pacing counts from the Enter that ends the selector.
      fx.pc.extended(platform::key::kEnd);
      fx.pc.step([&start](platform::HeadlessPc& pc) {
        pc.keyboard().pushAscii('\r');
        start = pc.secondsSinceMidnight();
      });
    }
    if (c.current)
      uploadCurrentOutputFile(fx.ctx);
    else
      uploadOtherFile(fx.ctx);
    EXPECT_NEAR(fx.pc.secondsSinceMidnight() - start, c.seconds, 1e-9) << c.name;
    EXPECT_EQ(fx.port.sent(), "ABCD\rEFGH\r") << c.name;
  }
}

TEST(Upload, EscEndsTheUpload) {
  const struct {
    const char* name;
    const char* characterDelay;
    std::string sent;
  } cases[] = {
      {"whole lines: Esc after the first line's text", "000", "ABCD"},
      {"character by character: Esc after the first character", "001", "A"},
  };
  for (const auto& c : cases) {
    UploadFixture fx;
    fx.writeFile("PROG.S19", "ABCD\r\nEFGH\r\n");
    fx.strings.field(program::entry::kUploadOptions, 1) = c.characterDelay;
    // Esc is waiting before the upload starts, so the text sent shows where keys are first
    // noticed: after a whole line's text but before its carriage return, or after a single
    // character.
    fx.pc.keyboard().pushAscii(27);
    UploadPlan plan = planFor("C:\\PROG.S19");
    plan.characterDelay = std::string(c.characterDelay) == "000" ? 0 : 0.01;
    const UploadResult result = runUpload(fx.ctx, plan);
    EXPECT_TRUE(result.escaped) << c.name;
    EXPECT_EQ(fx.port.sent(), c.sent) << c.name;
    EXPECT_FALSE(fx.state.uploadInProgress) << c.name;
  }
}

TEST(Upload, PromptHandshake) {
  UploadFixture fx;
  PromptingBoard board;
  board.open({});
  TerminalContext ctx = fx.on(board);
  fx.writeFile("PROG.S19", "ABCD\r\nEFGH\r\n");
  // From row 5, the first answer's CR LF moves the cursor to row 6 before its mark is printed, and
  // the second answer lands in row 7.
  fx.at(5, 1);
  UploadPlan plan = planFor("C:\\PROG.S19");
  plan.prompt = ">";
  const UploadResult result = runUpload(ctx, plan);
  EXPECT_FALSE(result.escaped);
  EXPECT_EQ(board.sent(), "ABCD\rEFGH\r");
  EXPECT_EQ(fx.pc.video().at(6, 1).ch, '>') << "the board's answers are shown during the upload";
  EXPECT_EQ(fx.pc.video().at(7, 1).ch, '>');
}

TEST(Upload, PromptOfSeveralCharactersArrivingTogether) {
  UploadFixture fx;
  PromptingBoard board;
  // The prompt is the last two of four characters that arrive in one piece, so it has to be found
  // behind other text.
  board.answer = "OK\r\n";
  board.open({});
  TerminalContext ctx = fx.on(board);
  fx.writeFile("PROG.S19", "ABCD\r\nEFGH\r\n");
  UploadPlan plan = planFor("C:\\PROG.S19");
  plan.prompt = "\r\n";
  const UploadResult result = runUpload(ctx, plan);
  EXPECT_FALSE(result.escaped);
  EXPECT_EQ(board.sent(), "ABCD\rEFGH\r");
}

TEST(Upload, ABoardThatNeverPromptsWaitsForEsc) {
  UploadFixture fx;
  fx.writeFile("PROG.S19", "ABCD\r\nEFGH\r\n");
  // The fixture's own port gives no answer, so the upload stays at the first line's prompt while
  // the script delivers x and, 5 s later, Esc.
  fx.pc.pause(5.0);
  fx.pc.type("x");  // typed during the wait: neither sent nor ending it
  fx.pc.pause(5.0);
  fx.pc.type("\x1b");
  UploadPlan plan = planFor("C:\\PROG.S19");
  plan.prompt = ">";
  const UploadResult result = runUpload(fx.ctx, plan);
  EXPECT_TRUE(result.escaped);
  EXPECT_EQ(fx.port.sent(), "ABCD\r");
  EXPECT_TRUE(fx.pc.scriptDone());
}

TEST(Upload, EchoShowsTheLines) {
  UploadFixture fx;
  fx.settings[program::setting::kLocalEcho] = 1;
  fx.writeFile("PROG.S19", "ABCD\r\n");
  fx.at(5, 1);
  runUpload(fx.ctx, planFor("C:\\PROG.S19"));
  EXPECT_EQ(fx.rowText(5).substr(0, 4), "ABCD");
  EXPECT_EQ(fx.port.sent(), "ABCD\r");
}

TEST(Upload, NothingToUpload) {
  UploadFixture fx;
  std::vector<std::string> messages;
  fx.errors.setMessageHook([&](std::string_view m) { messages.emplace_back(m); });
  uploadCurrentOutputFile(fx.ctx);  // not assembled yet: silent
  // Chosen in the selector, then gone before Enter.
  fx.writeFile("MISSING.S19", "ABCD\r\n");
  fx.pc.extended(platform::key::kEnd);
  fx.pc.step([&fx](platform::HeadlessPc&) { std::filesystem::remove(fx.home / "MISSING.S19"); });
  fx.pc.type("\r");
  uploadOtherFile(fx.ctx);
  fx.pc.type("\x1b");
  uploadOtherFile(fx.ctx);  // cancelled
  EXPECT_EQ(fx.port.sent(), "");
  EXPECT_TRUE(messages.empty());
  EXPECT_NE(fx.rowText(25).find("File not found: C:\\MISSING.S19"), std::string::npos);
}

TEST(Upload, OtherFileIsChosenInTheFileSelector) {
  UploadFixture fx;
  fx.strings.field(program::entry::kUpload, 1) = "C:\\";
  fx.writeFile("PROG.S19", "ABCD\r\n");
  fx.chooseLastFile();
  uploadOtherFile(fx.ctx);
  EXPECT_EQ(fx.port.sent(), "ABCD\r");
  fx.port.sent().clear();
  fx.pc.type("\x1b");
  uploadOtherFile(fx.ctx);
  EXPECT_EQ(fx.port.sent(), "");
  EXPECT_TRUE(fx.pc.scriptDone());
}

TEST(Upload, FileUploadOptionsDialog) {
  const struct {
    const char* name;
    std::string keys;  // "\0" + scan for an extended key
    const char* fields[5];
    int goAfterUpload;
  } cases[] = {
      {"7 in the first field stores 007, Esc leaves", "7\r\x1b", {"007", "010", "", "LOAD T", "G"}, 0},
      {"Enter walks through all six and leaves", "\r\r>\r\rGO\ry\r", {"000", "010", ">", "LOAD T", "GO"}, 1},
      {"Up in the first field moves to the go switch",
       std::string("\0H", 2) + "Y\r",
       {"000", "010", "", "LOAD T", "G"},
       1},
      {"Up twice reaches the go command word",
       std::string("\0H\0H", 4) + "J\x1b",
       {"000", "010", "", "LOAD T", "J"},
       0},
      {"Down from the last field wraps to the first",
       std::string("\0P\0P\0P\0P\0P\0P", 12) + "12\x1b",
       {"120", "010", "", "LOAD T", "G"},
       0},
      {"N turns going after the upload off",
       std::string("\0H", 2) + "N\r",
       {"000", "010", "", "LOAD T", "G"},
       0},
      {"an emptied delay stores 000",
       std::string("\r\0S\0S\0S\x1b", 8),
       {"000", "000", "", "LOAD T", "G"},
       0},
  };
  for (const auto& c : cases) {
    UploadFixture fx;
    fx.setOptions("", "010", "", "LOAD T");
    fx.strings.field(program::entry::kUploadOptions, kGoCommandField) = "G";
    fx.settings[program::setting::kGoAfterUpload] = c.name[0] == 'N' ? 1 : 0;
    for (int col = 1; col <= 80; ++col) fx.pc.video().put(1, col, 'M', 0x70);
    const std::string before = fx.pc.video().text();
    for (std::size_t k = 0; k < c.keys.size(); ++k) {
      if (c.keys[k] == '\0')
        fx.pc.extended(static_cast<std::uint8_t>(c.keys[++k]));
      else
        fx.pc.type(std::string(1, c.keys[k]));
    }
    fileUploadOptions(fx.ctx);
    for (int f = 1; f <= 5; ++f)
      EXPECT_EQ(fx.strings.field(program::entry::kUploadOptions, f), c.fields[f - 1])
          << c.name << ", field " << f;
    EXPECT_EQ(fx.settings[program::setting::kGoAfterUpload], c.goAfterUpload) << c.name;
    EXPECT_EQ(fx.pc.video().text(), before) << c.name << ": the screen is restored";
    EXPECT_TRUE(fx.pc.scriptDone()) << c.name;
  }
}

TEST(Upload, FileUploadOptionsShowsEmptyTextsAsBullets) {
  UploadFixture fx;
  fx.setOptions("005", "010", "", "LOAD T");
  // Look at the dialog while the first field is being edited.
  fx.pc.step([&](platform::HeadlessPc& pc) {
    EXPECT_EQ(fx.cellsAt(10, 30, 12), std::string(12, '\x07'));
    EXPECT_EQ(fx.cellsAt(11, 30, 12), "LOAD T      ");
    EXPECT_EQ(fx.cellsAt(12, 4, 24), "             Go Command:");
    EXPECT_EQ(fx.cellsAt(13, 30, 1), "N") << "going after the upload is off at 0";
    EXPECT_EQ(fx.cellsAt(5, 4, 24), "     Between Characters:");
    EXPECT_EQ(fx.cellsAt(1, 3, 6), " File ");
    pc.keyboard().pushAscii(27);
  });
  fileUploadOptions(fx.ctx);
}

}  // namespace
}  // namespace terminal
