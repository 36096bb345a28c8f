// The help viewer over help files written into the home directory.
#include "files/help_viewer.h"

#include <gtest/gtest.h>

#include "files/help_files.h"
#include "files/help_source.h"
#include "platform/keyboard.h"
#include "tests/files/file_fixture.h"
#include "tests/ui/golden_screen.h"
#include "ui/toolkit.h"

namespace files {
namespace {

namespace key = platform::key;

// Runs showHelp against small index and text files and compares the screens it draws. A test
// writes its files, queues keys and screen copies, and only then calls showHelp, which works
// through that queue; a copy must therefore not be read before showHelp has returned. Topics are
// given as first record, end and opening record, from which the viewer works out its pages of 23
// lines. The last test calls the paging and record functions directly.
constexpr int kGreenOnBlack = 0x02, kBrightOnBlack = 0x0F, kRedOnBlack = 0x04;

class HelpViewerTest : public FileFixture, public ::testing::Test {
 protected:
  HelpViewerTest() {
    tk.statusLine = [this](std::string_view m, ui::StatusMode) { status.emplace_back(m); };
    for (int row = 1; row <= 25; ++row) pc.video().put(row, 1, '*', 0x07);  // the screen to put back
  }
  void writeHelp(const std::vector<HelpTopic>& topics, const std::vector<std::string>& lines) {
    std::string index, text;
    // Both files are plain runs of fixed-size records without separators, so a line's number alone
    // gives its place: record k of the text starts at byte (k - 1) * 94.
    for (const HelpTopic& t : topics) index += encodeHelpTopic(t);
    for (const std::string& l : lines) text += encodeHelpLine(l);
    c.file("home/KORVIDAN.IDX", index);
    c.file("home/KORVIDAN.HLC", text);
  }
  // Lines "line 1", "line 2", ...: line k is record k.
  static std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> lines;
    for (int k = 1; k <= count; ++k) lines.push_back("line " + std::to_string(k));
    return lines;
  }
  void picture(platform::VideoMemory& into) {
    // The pauses let the viewer handle the earlier keys and draw before the copy is taken. The
    // queued step holds a reference, so the target must live until showHelp returns.
    for (int n = 0; n < 8; ++n) pc.pause(0);
    pc.step([&into](platform::HeadlessPc& p) { into = p.video(); });
  }
  std::string row(const platform::VideoMemory& v, int r) {
    std::string text = v.rowText(r);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  ui::Toolkit tk{pc};
  std::vector<std::string> status;
};

TEST_F(HelpViewerTest, ASubEntryOpensItsTopicAtItsPageWithIndexCurrent) {
  // Records 100 to 159 are 60 lines, so 3 pages of 23; record 130 lies 30 past the first, on page
  // 30 / 23 + 1 = 2, which starts at record 123.
  writeHelp({{"Terminal", 1, 50, 1}, {"Editor.Keys", 100, 160, 130}}, numberedLines(200));
  platform::VideoMemory index, page;
  picture(index);
  pc.extended(key::kDown);
  pc.type("\r");
  picture(page);
  pc.type("\r");    // the current button: INDEX
  pc.type("\x1B");  // leaves the index
  showHelp(tk, context);

  EXPECT_NE(index.rowText(5).find("    Keys"), std::string::npos) << index.rowText(5);
  EXPECT_EQ(row(page, 1), std::string(33, ' ') + " Help:  Editor");  // column (80 - 15) / 2 + 1 = 33.5 -> 34
  EXPECT_EQ(row(page, 2), "line 123");                               // page 2 of records 100..
  EXPECT_EQ(page.rowText(25).substr(9, 15), "Page  2 of  3  ");
  EXPECT_EQ(page.borderColour(), 4);
  EXPECT_TRUE(pc.scriptDone()) << "INDEX was the current button";
  EXPECT_EQ(pc.video().at(1, 1).ch, '*') << "the screen is put back";
  EXPECT_EQ(status.front(), "To select CATEGORY, use UP/DOWN Arrow Keys and press ENTER");
}

// In a sub-entry's topic INDEX is the current button again on each page
// and after PREVIOUS on the first page, so Enter goes back to the index.
TEST_F(HelpViewerTest, ASubEntryOffersIndexOnEveryPage) {
  writeHelp({{"Editor.Keys", 100, 160, 100}}, numberedLines(200));
  const struct {
    const char* what;
    std::vector<std::uint8_t> moves;  // arrows before Enter on page 1
    const char* secondPageLine;       // row 2 after the move ("" when the page stays)
  } cases[] = {
      {"NEXT", {key::kLeft}, "line 123"},
      {"PREVIOUS on page 1", {key::kLeft, key::kLeft}, "line 100"},
  };
  for (const auto& c : cases) {
    platform::VideoMemory after, back;
    pc.type("\r");  // the one topic
    for (const std::uint8_t move : c.moves) pc.extended(move);
    pc.type("\r");
    picture(after);
    pc.type("\r");  // INDEX, current again
    picture(back);
    pc.type("\x1B");  // leaves the index
    showHelp(tk, context);
    EXPECT_EQ(row(after, 2), c.secondPageLine) << c.what;
    EXPECT_NE(back.text().find("Select Help Category"), std::string::npos) << c.what << ": Enter went to the index";
    EXPECT_TRUE(pc.scriptDone()) << c.what;
  }
}

TEST_F(HelpViewerTest, PagingAtTheEndsAndASinglePage) {
  // Long has 59 records on 3 pages, the second starting at record 24; Short's end equals its first
  // record and it still counts as one page.
  writeHelp({{"Long", 1, 60, 1}, {"Short", 61, 61, 61}}, numberedLines(70));
  platform::VideoMemory stayed, second, single;
  pc.type("\r");            // Long, page 1, NEXT current
  pc.extended(key::kLeft);  // PREVIOUS
  pc.type("\r");            // on page 1: stays, NEXT becomes current
  picture(stayed);
  pc.type("\r");  // NEXT: page 2
  picture(second);
  pc.extended(key::kRight);  // INDEX
  pc.type("\r");
  pc.extended(key::kDown);
  pc.type("\r");  // Short: one page, DONE current
  picture(single);
  pc.type("\r");
  showHelp(tk, context);

  EXPECT_EQ(row(stayed, 2), "line 1");
  EXPECT_EQ(row(second, 2), "line 24");
  EXPECT_EQ(second.rowText(25).substr(9, 15), "Page  2 of  3  ");
  EXPECT_EQ(row(single, 2), "line 61");
  EXPECT_EQ(single.rowText(25).substr(9, 11), "Page 1 of 1");
  EXPECT_TRUE(pc.scriptDone());
}

TEST_F(HelpViewerTest, EscapeOnAPageLeavesTheViewer) {
  writeHelp({{"Long", 1, 60, 1}, {"Short", 61, 61, 61}}, numberedLines(70));
  for (const bool paging : {true, false}) {
    SCOPED_TRACE(paging ? "paging bar" : "single-page bar");
    if (!paging) pc.extended(key::kDown);
    pc.type("\r");
    pc.type("\x1B");
    showHelp(tk, context);
    EXPECT_TRUE(pc.scriptDone());
    EXPECT_EQ(pc.video().at(1, 1).ch, '*');
  }
}

TEST_F(HelpViewerTest, HighlightsRulesAndASingleBackquote) {
  // Record 5 is still drawn, on row 6, though the topic's end is 5: the end settles the number of
  // pages and does not cut this page short.
  writeHelp({{"Marks", 1, 5, 1}}, {"Press `F1` for help", "A lone ` stays", std::string(70, '\xC4'),
                                   "x" + std::string(70, '\xCD'), "`a` and `bc` end"});
  platform::VideoMemory shown;
  pc.type("\r");
  picture(shown);
  pc.type("\x1B\x1B");
  showHelp(tk, context);

  EXPECT_EQ(row(shown, 2), "Press F1 for help");
  const int attrs[] = {kGreenOnBlack, kBrightOnBlack, kBrightOnBlack, kGreenOnBlack};
  // The backquotes are not drawn, so F1 moves left to columns 7 and 8 with a green blank on each
  // side.
  for (int col = 6; col <= 9; ++col) EXPECT_EQ(shown.at(2, col).attr, attrs[col - 6]) << "column " << col;
  EXPECT_EQ(row(shown, 3), "A lone ` stays");
  EXPECT_EQ(shown.at(4, 80).ch, 0xC4);
  EXPECT_EQ(shown.at(4, 80).attr, kRedOnBlack);
  EXPECT_EQ(shown.at(5, 1).ch, 0xCD);
  EXPECT_EQ(row(shown, 6), "a and bc end");
  EXPECT_EQ(shown.at(6, 7).attr, kBrightOnBlack);
  EXPECT_EQ(shown.at(6, 6).attr, kGreenOnBlack);
  EXPECT_TRUE(matchesGoldenScreen(shown, "help_page_marks"));
}

TEST_F(HelpViewerTest, ButtonBarsGoldenScreens) {
  std::vector<std::string> lines = numberedLines(30);
  lines[0] = "`Paging` topic";
  writeHelp({{"Paged", 1, 30, 1}, {"Single", 30, 30, 30}}, lines);
  platform::VideoMemory paging, single;
  pc.type("\r");
  picture(paging);
  pc.extended(key::kRight);
  pc.type("\r");  // INDEX
  pc.extended(key::kDown);
  pc.type("\r");
  picture(single);
  pc.type("\r");  // DONE
  showHelp(tk, context);
  EXPECT_TRUE(matchesGoldenScreen(paging, "help_buttons_paging"));
  EXPECT_TRUE(matchesGoldenScreen(single, "help_buttons_single"));
}

// The page count comes from the index alone: Past spans 30 records and gets two pages although the
// text holds only 8 lines, and Before spans 15 and gets one.
TEST_F(HelpViewerTest, DamagedFilesShowWhatExists) {
  // A topic past the text's end, one reaching before record 1, one with zeros.
  writeHelp({{"Past", 60, 90, 60}, {"Before", -5, 10, -5}, {"Zeros", 0, 0, 0}}, numberedLines(8));
  platform::VideoMemory past, before;
  pc.type("\r");
  picture(past);
  pc.extended(key::kRight);
  pc.type("\r");  // INDEX (two pages: NEXT was current)
  pc.extended(key::kDown);
  pc.type("\r");
  picture(before);
  pc.extended(key::kRight);
  pc.type("\r");  // INDEX (one page: button 1)
  // Two Downs reach Zeros because the index opens at its first entry again, not at Before.
  pc.extended(key::kDown);
  pc.extended(key::kDown);
  pc.type("\r");  // zeros: leaves as Escape does
  showHelp(tk, context);
  EXPECT_EQ(row(past, 2), "");
  EXPECT_EQ(row(before, 2), "");        // record -5 does not exist
  // Row 2 shows the page's first record, so row 8 shows -5 + 6 = 1.
  EXPECT_EQ(row(before, 8), "line 1");  // record 1
  EXPECT_TRUE(pc.scriptDone());
}

TEST_F(HelpViewerTest, MissingFilesAreReported) {
  pc.type("\r");
  showHelp(tk, context);
  EXPECT_TRUE(pc.scriptDone());
  EXPECT_EQ(pc.video().at(1, 1).ch, '*');
}

TEST(HelpFiles, IndexLinesPagesAndRecords) {
  EXPECT_EQ(helpIndexLine("Editor.Keys"), "    Keys");
  EXPECT_EQ(helpIndexLine("Editor"), "Editor");
  // The title is padded to 80 characters, the width it has in an index record; the blanks and the
  // part after the dot are both dropped.
  EXPECT_EQ(helpWindowTitle("Editor.Keys" + std::string(69, ' ')), " Help:  Editor ");
  struct Case {
    HelpTopic topic;
    int current, count;
  };
  // Records 1 to 23 (end 24) fill one page, and one more needs a second. An opening outside the
  // range is brought back to the nearest page: 3 lies before 10 and gives page 1, 999 gives the
  // last page, 2.
  const Case cases[] = {
      {{"", 100, 160, 130}, 2, 3}, {{"", 5, 5, 5}, 1, 1},   {{"", 1, 24, 1}, 1, 1},
      {{"", 1, 25, 24}, 2, 2},     {{"", 10, 40, 3}, 1, 2}, {{"", 10, 40, 999}, 2, 2},
  };
  for (const Case& c : cases) {
    const HelpPages pages = helpPages(c.topic);
    EXPECT_EQ(pages.current, c.current) << c.topic.first << " " << c.topic.end << " " << c.topic.opening;
    EXPECT_EQ(pages.count, c.count) << c.topic.first << " " << c.topic.end << " " << c.topic.opening;
  }
  const std::string record = encodeHelpTopic({"T", 1, 2, 3});
  EXPECT_EQ(record.size(), 86u);
  // After the 80 title bytes come first, end and opening as 16-bit numbers, low byte first. The
  // length 6 is given because the zero bytes would otherwise end the string.
  EXPECT_EQ(record.substr(80), std::string("\x01\x00\x02\x00\x03\x00", 6));
  EXPECT_EQ(encodeHelpLine("x").size(), 94u);
  // A tail shorter than a whole 86-byte record is dropped instead of being read as a topic.
  EXPECT_EQ(parseHelpIndex(record + "short").size(), 1u);
}

}  // namespace
}  // namespace files
