/*
 * Sends single received codes to displayReceived and checks the cursor, the written cell, the text
 * kept and the effect left to the caller. The window is rows 2 to 24; the rows above and below
 * carry marks that no code may disturb, scrolling included.
 */
#include "terminal/display.h"

#include <gtest/gtest.h>

#include <string>

namespace terminal {
namespace {

constexpr std::uint8_t kAttr = 0x1E;
constexpr int kTop = 2, kBottom = 24;

struct Fixture {
  platform::VideoMemory video{25};
  // The window limits are followed by the start position of the cursor, row 5 and column 10, and
  // the attribute for written cells.
  TerminalScreen screen{video, kTop, kBottom, 5, 10, kAttr};
  Fixture() {
    for (int c = 1; c <= 80; ++c) {
      video.put(1, c, '=', 0x70);   // menu bar
      video.put(25, c, '#', 0x70);  // status line
    }
  }
};

TEST(Display, EveryCode) {
  struct Expect {
    int row, col;
    int cell;  // the byte at (5,10) afterwards, -1 when untouched
    std::string kept;
    Displayed::Effect effect = Displayed::None;
  };
  // States the rules a second time, independently of displayReceived, for a cursor at (5,10).
  // Stripping is decided first, so a stripped code moves nothing and keeps nothing. Codes 8 to 15
  // and 27 lie outside the strippable ranges and work under each filter set.
  const auto expected = [](int code, const DisplayFilters& f) -> Expect {
    const std::string self(1, static_cast<char>(code));
    const bool strippable =
        (code >= 1 && code <= 7) || (code >= 16 && code <= 26) || (code >= 28 && code <= 31);
    if (code == 0 || code == 127 || (strippable && f.stripControl)) return {5, 10, -1, ""};
    switch (code) {
      case 7:
        return {5, 10, -1, self, Displayed::Beep};
      case 8:
        // A backspace is kept as code 29, the cursor-left code, and not as itself.
        return {5, 9, -1, "\x1d"};
      case 9:
        // Tab stops are at columns 1, 9, 17 and so on, so column 10 goes to 17. The cells passed
        // over are blanked, which turns the mark at (5,10) into a blank.
        return {5, 17, ' ', self};
      case 10:
        return f.stripLinefeeds ? Expect{5, 10, -1, ""} : Expect{6, 10, -1, self};
      case 11:
        return {kTop, 1, -1, self};
      case 12:
        return {kTop, 1, ' ', self};
      case 13:
        // With incomingLinefeed set, a carriage return also moves down a row, from 5 to 6.
        return {f.incomingLinefeed ? 6 : 5, 1, -1, self};
      case 14:
        return {5, 10, -1, self, Displayed::ShowCursor};
      case 15:
        return {5, 10, -1, self, Displayed::HideCursor};
      case 27:
        return {5, 10, -1, self, Displayed::BeginEscape};
      case 28:
        return {5, 11, -1, self};
      case 29:
        return {5, 9, -1, self};
      case 30:
        return {4, 10, -1, self};
      case 31:
        return {6, 10, -1, self};
      default:
        return {5, 11, code, self};  // 1..6, 16..26, 32..126, 128..255
    }
  };
  const DisplayFilters filterSets[] = {{false, false, false}, {true, true, true}, {false, true, false}};
  for (const DisplayFilters& f : filterSets) {
    for (int code = 0; code < 256; ++code) {
      Fixture fx;
      // The mark differs from a blank and has another attribute than kAttr. For code 46, itself a
      // '.', only the attribute tells that the cell was written.
      fx.video.put(5, 10, '.', 0x07);
      const Displayed got = displayReceived(static_cast<std::uint8_t>(code), fx.screen, f);
      const Expect e = expected(code, f);
      const std::string where = "code " + std::to_string(code) + " strip LF " +
                                std::to_string(f.stripLinefeeds) + " strip C " +
                                std::to_string(f.stripControl);
      EXPECT_EQ(fx.screen.row(), e.row) << where;
      EXPECT_EQ(fx.screen.col(), e.col) << where;
      EXPECT_EQ(got.kept, e.kept) << where;
      EXPECT_EQ(got.effect, e.effect) << where;
      EXPECT_EQ(fx.video.at(5, 10).ch, e.cell < 0 ? '.' : e.cell) << where;
      if (e.cell >= 0) {
        EXPECT_EQ(fx.video.at(5, 10).attr, kAttr) << where;
      }
      EXPECT_EQ(fx.video.rowText(1), std::string(80, '=')) << where;
      EXPECT_EQ(fx.video.at(25, 1).ch, '#') << where;
    }
  }
}

TEST(Display, CursorEdges) {
  const struct {
    const char* name;
    int row, col;
    std::uint8_t code;
    DisplayFilters filters;
    int row2, col2;
    // Writing in column 80 breaks the line at once, with no wait for the next character. A tab
    // from column 73 would reach 81, so it ends in column 1 of the next row.
    bool scrolled;
  } cases[] = {
      {"backspace at column 1 stays", 5, 1, 8, {}, 5, 1, false},
      {"write in column 80 breaks the line", 5, 80, 'x', {}, 6, 1, false},
      {"write in the bottom right corner scrolls", kBottom, 80, 'x', {}, kBottom, 1, true},
      {"line feed on the bottom row scrolls, keeps the column", kBottom, 33, 10, {}, kBottom, 33, true},
      {"CR with incoming suffix on the bottom row scrolls",
       kBottom,
       33,
       13,
       {false, false, true},
       kBottom,
       1,
       true},
      {"CR without suffix stays on the row", kBottom, 33, 13, {}, kBottom, 1, false},
      {"tab from 73 runs to the next row", 5, 73, 9, {}, 6, 1, false},
      {"tab on a stop goes to the next", 5, 9, 9, {}, 5, 17, false},
      {"right from column 80 to the next row", 5, 80, 28, {}, 6, 1, false},
      {"right stops at the bottom right corner", kBottom, 80, 28, {}, kBottom, 80, false},
      {"left from column 1 to the row above", 5, 1, 29, {}, 4, 80, false},
      {"left stops at the top left corner", kTop, 1, 29, {}, kTop, 1, false},
      {"up stops at the top row", kTop, 7, 30, {}, kTop, 7, false},
      {"down stops at the bottom row", kBottom, 7, 31, {}, kBottom, 7, false},
  };
  for (const auto& c : cases) {
    Fixture fx;
    // Scrolling pushes the top row out of the window, so the loss of this 'T' is the sign that it
    // took place. No case writes to this cell.
    fx.video.put(kTop, 1, 'T', 0x07);
    fx.screen.moveTo(c.row, c.col);
    displayReceived(c.code, fx.screen, c.filters);
    EXPECT_EQ(fx.screen.row(), c.row2) << c.name;
    EXPECT_EQ(fx.screen.col(), c.col2) << c.name;
    EXPECT_EQ(fx.video.at(kTop, 1).ch != 'T', c.scrolled) << c.name;
    EXPECT_EQ(fx.video.rowText(1), std::string(80, '=')) << c.name;
    EXPECT_EQ(fx.video.at(25, 80).ch, '#') << c.name;
  }
}

TEST(Display, BackspaceDoesNotErase) {
  Fixture fx;
  // The letters land in columns 10 and 11 and leave the cursor at 12; the backspace returns it to
  // 11, on top of the 'b'.
  for (char c : std::string("ab")) displayReceived(static_cast<std::uint8_t>(c), fx.screen, {});
  displayReceived(8, fx.screen, {});
  EXPECT_EQ(fx.video.at(5, 11).ch, 'b');
  EXPECT_EQ(fx.screen.col(), 11);
}

TEST(Display, FormFeedClearsOnlyTheWindow) {
  Fixture fx;
  // Marks the last cell of the window, which a clear that stops one row or column early would
  // miss.
  fx.video.put(kBottom, 80, 'z', 0x07);
  displayReceived(12, fx.screen, {});
  for (int r = kTop; r <= kBottom; ++r)
    for (int c = 1; c <= 80; ++c) ASSERT_EQ(fx.video.at(r, c), (platform::Cell{' ', kAttr})) << r << ":" << c;
  EXPECT_EQ(fx.video.rowText(1), std::string(80, '='));
  EXPECT_EQ(fx.video.at(25, 40).ch, '#');
}

}  // namespace
}  // namespace terminal
