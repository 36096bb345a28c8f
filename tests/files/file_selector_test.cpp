// The file selector: its list, the walk through directories and drives,
// row 1, and the requests of its callers.
#include "files/file_selector.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/file_request.h"
#include "program/table_numbers.h"
#include "tests/files/file_fixture.h"
#include "tests/ui/golden_screen.h"
#include "tests/ui/widget_bench.h"

namespace files {
namespace {

using ui::test::kDown;
using ui::test::kEnter;
using ui::test::kEsc;

// One entry per drive up to the fixture's driveCount of 5, mapped or not; the two must change
// together.
const std::vector<std::string> kDrives = {"    [-A-]", "    [-B-]", "    [-C-]", "    [-D-]", "    [-E-]"};

std::vector<std::string> withDrives(std::vector<std::string> rest) {
  std::vector<std::string> all = kDrives;
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}

// Puts a toolkit over the headless PC. Keys and clicks are scripted before walk runs the selector,
// which then uses them up in order; `messages` collects what the error handler says and `statuses`
// what goes to the status line.
class FileSelectorTest : public FileFixture, public ::testing::Test {
 protected:
  FileSelectorTest() {
    context.driveCount = 5;  // A: to E:; E: is mapped to a directory that is absent
    tk.statusLine = [this](std::string_view message, ui::StatusMode mode) {
      statuses.emplace_back(message, ui::modeNumber(mode));
    };
    c.file("boot.asm");
    c.file("SRC/prog.asm");
    c.file("SRC/io.asm");
    c.file("SRC/notes.txt");
    c.file("SRC/.hidden.asm");
    ::chmod(c.file("SRC/locked.asm").c_str(), 0444);
    c.directory("SRC/.cache");
    c.file("SRC/LIB/deep.asm");
    c.file("SRC/LIB/a-long-library-name.asm");  // wider than the list
    d.file("top.asm");
    d.directory("BOARDS");
    // The whole screen is filled, so a cell the selector fails to put back shows in the before and
    // after comparison; on a blank screen it could go unseen.
    for (int row = 1; row <= pc.video().rows(); ++row)
      for (int col = 1; col <= pc.video().columns(); ++col) pc.video().put(row, col, '.', 0x07);
  }

  void press(const std::vector<int>& keys) {
    for (const int key : keys) {
      // Values from kExtendedKey up stand for keys without a character: the offset is taken off
      // and the rest is sent as the extended code.
      if (key >= ui::kExtendedKey)
        pc.extended(static_cast<std::uint8_t>(key - ui::kExtendedKey));
      else
        pc.type(std::string(1, static_cast<char>(key)));
    }
  }
  // The first item is highlighted when a list opens, so n presses reach item n + 1: down(7) picks
  // item 8, and down(0) picks item 1. `then` replaces the closing Enter.
  static std::vector<int> down(int times, std::vector<int> then = {kEnter}) {
    std::vector<int> keys(static_cast<std::size_t>(times), kDown);
    keys.insert(keys.end(), then.begin(), then.end());
    return keys;
  }

  // The selector's answer; a selector still waiting when the keys are spent fails the case.
  std::string walk(const FileRequest& request) {
    try {
      return browseForFile(tk, context, request);
    } catch (const platform::ScriptExhausted&) {
      // The exception ends here, so the cases after this one still run.
      ADD_FAILURE() << "the selector was still waiting when the keys ran out";
      return "<waiting>";
    }
  }

  ui::Toolkit tk{pc};
  std::vector<std::pair<std::string, int>> statuses;
};

TEST_F(FileSelectorTest, ListsDrivesDirectoriesAndPlainFiles) {
  struct Case {
    const char* directory;
    const char* filter;
    std::vector<std::string> expected;
  };
  // Drives come first, then directories, then files, the last two sorted by character code, which
  // puts "SRC\" before "home\". The filter limits the files but not the directories, and names are
  // not padded as they are in a plain scan.
  const Case cases[] = {
      // no ".", hidden and read-only files and hidden directories left out
      {"C:\\SRC\\", "*.ASM", withDrives({"..\\", "LIB\\", "io.asm", "prog.asm"})},
      {"C:\\SRC\\", "*.*", withDrives({"..\\", "LIB\\", "io.asm", "notes.txt", "prog.asm"})},
      {"C:\\SRC\\LIB\\", "*.*", withDrives({"..\\", "a-long-library-name.asm", "deep.asm"})},
      {"C:\\", "*.ASM", withDrives({"SRC\\", "home\\", "boot.asm"})},  // a root has no ".."
      {"D:\\", "*", withDrives({"BOARDS\\", "top.asm"})},
      {"C:\\NOWHERE\\", "*.*", kDrives},  // a directory that no longer exists
  };
  for (const Case& k : cases) {
    EXPECT_EQ(selectorEntries(context, k.directory, k.filter), k.expected) << k.directory << k.filter;
  }
}

TEST_F(FileSelectorTest, WalksToOneFile) {
  // In C:\SRC\ with *.ASM: 1-5 the drives, 6 "..\", 7 "LIB\", 8 io.asm, 9 prog.asm.
  struct Case {
    const char* name;
    std::vector<std::vector<int>> lists;  // the keys for each list shown in turn
    std::string expected;
    std::vector<std::string> messages;  // of the error handler, their first 10 characters
  };
  // The second case, traced: down(6) takes item 7, LIB\; there item 6 is "..\", taken by down(5);
  // back in SRC, down(8) takes item 9, prog.asm. After a drive that cannot be entered the
  // highlight is at the top again, since down(7) still reaches item 8.
  const Case cases[] = {
      {"a file of the start directory", {down(7)}, "C:\\SRC\\io.asm", {}},
      {"into LIB and back with ..", {down(6), down(5), down(8)}, "C:\\SRC\\prog.asm", {}},
      {"a long name in a subdirectory", {down(6), down(6)}, "C:\\SRC\\LIB\\a-long-library-name.asm", {}},
      {"up to the root", {down(5), down(7)}, "C:\\boot.asm", {}},
      {"to drive D:", {down(3), down(6)}, "D:\\top.asm", {}},
      {"drive E: cannot be entered: the list stays", {down(4), down(7)}, "C:\\SRC\\io.asm", {"Disk in E:"}},
      {"nothing is mapped to A: not ready, the list stays", {down(0), down(7)}, "C:\\SRC\\io.asm",
       {"Disk in A:"}},
      {"Escape", {{kEsc}}, "", {}},
      {"Escape in a subdirectory", {down(6), {kEsc}}, "", {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The fixture lives through the whole loop, so the messages of the previous case must go.
    messages.clear();
    for (const std::vector<int>& keys : k.lists) press(keys);
    const std::string before = goldenScreenText(pc.video());
    const std::string chosen = walk({"C:\\SRC\\", "*.ASM", ""});
    EXPECT_EQ(chosen, k.expected);
    std::vector<std::string> shown;
    for (const std::string& m : messages) shown.push_back(m.substr(0, 10));
    EXPECT_EQ(shown, k.messages);
    EXPECT_EQ(goldenScreenText(pc.video()), before) << "the screen is restored";
  }
}

TEST_F(FileSelectorTest, WalksWithTheMouse) {
  tk.mouseFlag = 1;
  ui::MouseShow(tk, tk.mouseFlag);
  // Item k of the list stands on row 4 + k. Each list forgets the clicks
  // made before it opened, so each click waits for the list to be up.
  const auto clickItem = [this](int k) {
    for (int n = 0; n < 8; ++n) pc.pause(0);
    pc.click(4 + k, 6);
  };
  clickItem(7);  // LIB\ .
  clickItem(5);  // [-E-]: cannot be entered, the list stays in LIB
  clickItem(8);  // deep.asm
  EXPECT_EQ(walk({"C:\\SRC\\", "*.ASM", ""}), "C:\\SRC\\LIB\\deep.asm");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.front().substr(0, 10), "Disk in E:");
}

TEST_F(FileSelectorTest, ShowsTheDirectoryTheLabelAndTheHint) {
  platform::VideoMemory picture;
  for (int n = 0; n < 3; ++n) pc.pause(0);
  // The screen is restored when the selector closes, so the picture is copied while the list is
  // up: the pauses give it time to be drawn, and Escape comes only after the copy.
  pc.step([&picture](platform::HeadlessPc& p) { picture = p.video(); });
  press({kEsc});
  walk({"C:\\SRC\\", "*.ASM", " Upload File "});
  EXPECT_TRUE(matchesGoldenScreen(picture, "file_selector_upload"));
  ASSERT_FALSE(statuses.empty());
  EXPECT_EQ(statuses.front(), std::make_pair(std::string(kSelectorHint), -3));
}

TEST(FileSelectorPaths, ParentDirectory) {
  // A root is its own parent and an empty path stays empty, so a walk upwards stops at the root.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\SRC\\LIB\\", "C:\\SRC\\"}, {"C:\\SRC\\", "C:\\"}, {"C:\\", "C:\\"}, {"", ""}};
  for (const auto& [directory, parent] : cases) EXPECT_EQ(parentDirectory(directory), parent) << directory;
}

TEST(FileSelectorPaths, LongDirectoriesAreCutToRowOne) {
  const std::string deep = "C:\\" + std::string(60, 'D') + "\\";  // 64 characters
  struct Case {
    std::string directory;
    std::string filter;
    std::string expected;
  };
  // The room is the smaller of 66 and 70 less the filter's length; a longer path keeps room - 5
  // characters and ends in the 5 of "... \". For the 13 characters of VERY-LONG.FLT the room is
  // 57, so 52 are kept; without a filter it is 66, so 61 are kept.
  const Case cases[] = {
      {"C:\\SRC\\", "*.*", "C:\\SRC\\"},
      {deep, "*.ASM", deep},                                     // 64 + 5 fits
      {deep + "XYZ\\", "*.ASM", deep.substr(0, 60) + "... \\"},  // 68 + 5: cut to 70 with the filter
      {deep + "XYZ\\", "", deep.substr(0, 61) + "... \\"},       // 68 alone: cut to the 66 columns
      {deep, "VERY-LONG.FLT", deep.substr(0, 52) + "... \\"},
  };
  for (const Case& k : cases) {
    const std::string line = selectorPathLine(k.directory, k.filter);
    EXPECT_EQ(line, k.expected) << k.directory << " with " << k.filter;
    EXPECT_LE(line.size(), 66u);
  }
}

TEST_F(FileSelectorTest, EachCallerStartsWhereItsPurposeSays) {
  struct Case {
    SelectorPurpose purpose;
    BrowseOverride override;
    FileRequest expected;
  };
  // Upload takes its directory and filter from the table entry, trailing blanks dropped; Program
  // and Editor start at the root of the current drive. An override goes before these: its
  // directory gains a missing final backslash, ".ASM" becomes "*.ASM", and an empty part leaves
  // the usual value in place.
  const Case cases[] = {
      {SelectorPurpose::Upload, {}, {"C:\\UP\\", "*.S19", " Upload File "}},
      {SelectorPurpose::Program, {}, {"D:\\", "*.*", "   Program    "}},
      {SelectorPurpose::Editor, {}, {"D:\\", "*.*", "Select Editor "}},
      {SelectorPurpose::Parameter, {"", ".ASM"}, {"D:\\", "*.ASM", "  Parameter   "}},
      {SelectorPurpose::Parameter, {"C:\\SRC", ".LST"}, {"C:\\SRC\\", "*.LST", "  Parameter   "}},
      {SelectorPurpose::Upload, {"C:\\SRC\\", ""}, {"C:\\SRC\\", "*.S19", " Upload File "}},
  };
  context.currentDrive = "D:";
  for (const Case& k : cases) {
    // A new table per case, because fileRequest can write defaults into it, as the blank table
    // below shows.
    program::StringTable strings;
    strings.field(program::entry::kUpload, 1) = "C:\\UP\\";
    strings.field(program::entry::kUpload, 3) = "*.S19       ";
    const FileRequest request = fileRequest(k.purpose, true, strings, context, k.override);
    EXPECT_EQ(request.directory, k.expected.directory) << k.expected.label;
    EXPECT_EQ(request.filter, k.expected.filter) << k.expected.label;
    EXPECT_EQ(request.label, k.expected.label);
    EXPECT_EQ(fileRequest(k.purpose, false, strings, context, k.override).label, "");
  }

  program::StringTable blank;
  // Twelve blanks count as no filter at all; the directory then comes from the current drive,
  // still D: from above.
  blank.field(program::entry::kUpload, 3) = std::string(12, ' ');
  const FileRequest defaults = fileRequest(SelectorPurpose::Upload, true, blank, context);
  EXPECT_EQ(defaults.directory, "D:\\");
  EXPECT_EQ(defaults.filter, "*.*");
  EXPECT_EQ(blank.field(program::entry::kUpload, 1), "D:\\") << "entry 42 takes its defaults";
  EXPECT_EQ(blank.field(program::entry::kUpload, 3), "*.*");
}

}  // namespace
}  // namespace files
