#include "workflow/hand_off.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/dos/faulty_file_calls.h"
#include "tests/workflow/workflow_fixture.h"
#include "workflow/hand_off_file.h"
#include "workflow/profile_file.h"
#include "platform/program_chain.h"

namespace workflow {
namespace {

std::string readHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Row r of the screen is 80 copies of the letter 'A' + r - 1.
std::string letterScreen(int rows) {
  std::string text;
  for (int r = 0; r < rows; ++r) text += std::string(80, static_cast<char>('A' + r));
  return text;
}

HandOff sampleHandOff() {
  // After the six commands come the pause flag, the screen rows, the cursor's row and column and
  // the screen text. The comma and the blanks in the commands would expose a reader that splits or
  // trims lines.
  return HandOff{{"D:", "CD\\SRC\\PROJ", "C:\\BIN\\XASM.EXE  A.ASM, B.ASM", "C:", "CD\\", " C:\\SRC\\A.LST"},
                 -1,
                 25,
                 12,
                 7,
                 letterScreen(25)};
}

class HandOffTest : public testing::WorkflowFixture, public ::testing::Test {};

TEST_F(HandOffTest, TheFileIsWrittenByteForByte) {
  EXPECT_EQ(handOffFileText(sampleHandOff()), readHostFile(GOLDEN_DIR "/KORVCHAN.DAT"));
}

TEST_F(HandOffTest, ReadingGivesBackWhatWasWritten) {
  const HandOff written = sampleHandOff();
  EXPECT_EQ(parseHandOffFile(handOffFileText(written)), written) << "commas and leading blanks survive";
  // A screen of 50 rows, or 4000 characters, shows that the reader does not count on 25.
  HandOff tall = written;
  tall.screenRows = 50;
  tall.pauseFlag = 0;
  tall.screenText = letterScreen(50);
  EXPECT_EQ(parseHandOffFile(handOffFileText(tall)), tall);
}

TEST_F(HandOffTest, AFileCutShortLeavesTheRestEmpty) {
  const std::string text = handOffFileText(sampleHandOff());
  const HandOff cut = parseHandOffFile(text.substr(0, text.find("CD\\\r\n") + 5));
  EXPECT_EQ(cut.commands.directoryBack, "CD\\");
  EXPECT_EQ(cut.commands.fileToShow, "");
  EXPECT_EQ(cut.pauseFlag, 0);
  EXPECT_EQ(cut.screenRows, 0);
}

TEST_F(HandOffTest, OddFilesReadWithoutHarm) {
  const std::string odd[] = {
      "",
      "\r\n\r\n\r\n",
      "\n\n\n\n\n\n\n",
      "a\rb\rc",
      "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n 50 \r\n 50 ",
      std::string(7, '\n') + "99999999999999 -99999999999999 x,y,,\r\n" + std::string(3, '"')};
  for (const std::string& text : odd) {
    const HandOff handOff = parseHandOffFile(text);
    // A large number in the file must not turn into a large screen: the text can hold no more
    // characters than were read.
    EXPECT_LE(handOff.screenText.size(), text.size());
    program::SettingsTable settings;
    program::StringTable strings;
    // The profile reader gets the same texts; here it is enough that the call returns.
    readProfileText(text, settings, strings);
  }
}

TEST_F(HandOffTest, HandingOffWritesTheFileSavesAndStartsTheLauncher) {
  start.arguments = {"/LM", "/RS"};
  pc.video().put(3, 1, 'Q', 0x07);
  tk.workCursor.row = 9;
  tk.workCursor.col = 4;
  answer("x");  // the launcher is not started in a test; the message waits for a key
  const CommandList list{"", "CD\\WORK", "EDIT.COM", "C:", "CD\\", ""};
  handOff(context, list, -1);

  const HandOff written = parseHandOffFile(readHostFile(c / "KORVCHAN.DAT"));
  EXPECT_EQ(written.commands, list);
  EXPECT_EQ(written.pauseFlag, -1);
  EXPECT_EQ(written.screenRows, 25);
  EXPECT_EQ(written.cursorRow, 9);
  EXPECT_EQ(written.cursorCol, 4);
  EXPECT_EQ(written.screenText.size(), 2000u);
  EXPECT_EQ(written.screenText[160], 'Q');
  EXPECT_EQ(configurationSaves, 1);
  ASSERT_EQ(replacements.size(), 1u);
  EXPECT_EQ(replacements[0].program, platform::siblingProgram(platform::kLauncherProgram));
  EXPECT_EQ(replacements[0].arguments, start.arguments);
  EXPECT_TRUE(port.isOpen()) << "the environment goes on when the launcher cannot start";
  EXPECT_EQ(pc.video().cells()[160].ch, 'Q') << "and its screen comes back";
  EXPECT_EQ(tk.console.windowTop(), state.window.top) << "the terminal's window too, not the whole screen";
  EXPECT_EQ(tk.console.windowBottom(), state.window.bottom);
}

// A hand-off killed at any host call, or meeting a full disk there, leaves
// the old list or the new one whole; a refused one says why, keeps the
// port open and does not start the launcher on a list it could not write.
TEST_F(HandOffTest, AHandOffStoppedAnywhereLeavesTheOldOrTheNewFile) {
  const std::string old = handOffFileText(sampleHandOff());
  c.file("KORVCHAN.DAT", old);
  const CommandList list{"", "CD\\WORK", "EDIT.COM", "C:", "CD\\", ""};
  // Taken once, before the runs. The file holds the screen and the cursor, so the comparison works
  // as long as both are the same at the later hand-offs.
  const std::string fresh = handOffFileText(currentHandOff(context, list, 0));
  // Lets the runs start alike: the records of the run before are cleared, and a port left closed
  // is opened again. An empty message list counts as a hand-off that went through.
  const auto handOffWith = [&](platform::dos::HostFileCalls& calls) {
    drives.useFileCalls(calls);
    messages.clear();
    replacements.clear();
    if (!port.isOpen()) port.open({});
    answer("x");  // for the message after the launcher did not start
    handOff(context, list, 0);
    return messages.empty();
  };
  const auto oldOrNew = [&] {
    const std::string now = readHostFile(c / "KORVCHAN.DAT");
    EXPECT_TRUE(now == old || now == fresh) << "a file of " << now.size() << " bytes";
  };
  // The lower bound keeps the test from passing when hardly any file call was reached.
  EXPECT_GT(::testing_support::killAtEveryCall(handOffWith, oldOrNew), 5);
  // The stopped runs may have left the new list, and the refused ones below have to start from the
  // old.
  c.file("KORVCHAN.DAT", old);
  int refused = 0;
  ::testing_support::failAtEveryCall(ENOSPC, handOffWith, [&](bool handedOff, bool) {
    oldOrNew();
    if (handedOff) return;
    ++refused;
    // Stricter than oldOrNew: a refused run must leave the old list, so no run before it may have
    // put the new one in place.
    EXPECT_EQ(readHostFile(c / "KORVCHAN.DAT"), old);
    EXPECT_EQ(messages, std::vector<std::string>{"Disk full in C:.  Press any key to continue."});
    EXPECT_TRUE(replacements.empty()) << "korvchan is not started on an old list";
    EXPECT_TRUE(port.isOpen());
  });
  EXPECT_GT(refused, 5);
  EXPECT_EQ(readHostFile(c / "KORVCHAN.DAT"), fresh);
  // The fixture must not go on with the calls that the helpers handed in for their runs.
  drives.useFileCalls(platform::dos::systemFileCalls());
}

// The window's bottom is 24 when the status line takes row 25, and that row must then stay as it
// is.
struct ReadBackCase {
  const char* name;
  int windowBottom;
  int fileRows;
  int lastRestoredRow;  // 0: nothing restored
};

TEST_F(HandOffTest, ReadingBackRestoresTheTerminalRowsOfAScreenOfThisSize) {
  const ReadBackCase cases[] = {
      {"status line shown", 24, 25, 24},
      {"status line hidden", 25, 25, 25},
      {"another screen size", 24, 50, 0},
  };
  for (const ReadBackCase& c : cases) {
    // Blanks in an unusual attribute make both a restored letter and a changed colour visible.
    pc.video().clear(0x1E);
    state.window.bottom = c.windowBottom;
    HandOff handOff = sampleHandOff();
    handOff.screenRows = c.fileRows;
    handOff.screenText = letterScreen(c.fileRows);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read back.
    std::ofstream(this->c / "KORVCHAN.DAT", std::ios::binary) << handOffFileText(handOff);
    readBackHandOff(context);
    EXPECT_EQ(tk.workCursor.row, 12) << c.name;
    EXPECT_EQ(tk.workCursor.col, 7) << c.name;
    for (int row = 1; row <= 25; ++row) {
      // Row 24 expects X, the letter 23 places after A. Looking at column 80 also catches rows cut
      // at the wrong width.
      const char expected = row <= c.lastRestoredRow ? static_cast<char>('A' + row - 1) : ' ';
      EXPECT_EQ(pc.video().at(row, 80).ch, expected) << c.name << " row " << row;
      EXPECT_EQ(pc.video().at(row, 80).attr, 0x1E) << "attributes stay: " << c.name;
    }
  }
}

TEST_F(HandOffTest, ReadingBackWithoutAFileChangesNothing) {
  tk.workCursor.row = 5;
  readBackHandOff(context);
  EXPECT_EQ(tk.workCursor.row, 5);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace workflow
