#include "terminal/status_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless_pc.h"
#include "program/table_numbers.h"

namespace terminal {
namespace {

constexpr char kBar = '\xB3';

// Settings hold 1 for on and -1 for off. The start is a shown status line and a locked menu bar,
// which the expected rows below take for granted unless a test changes it.
struct StatusFixture {
  explicit StatusFixture(int rows = 25) : pc(rows), tk(pc) {
    settings[program::setting::kStatusLineShown] = 1;
    settings[program::setting::kMenuBarUnlocked] = -1;
  }
  // The characters of a row as stored bytes.
  std::string rowBytes(int row) {
    std::string bytes;
    for (int col = 1; col <= 80; ++col) bytes += static_cast<char>(pc.video().at(row, col).ch);
    return bytes;
  }
  int rowAttr(int row) { return pc.video().at(row, 1).attr; }
  void fillRow(int row, char ch) {
    for (int col = 1; col <= 80; ++col) pc.video().put(row, col, static_cast<std::uint8_t>(ch), 0x1F);
  }
  // Driven by the mode's number, so the tables below can try numbers no mode has.
  std::string show(std::string_view message, int mode) {
    return statusLine(context, message, static_cast<ui::StatusMode>(mode));
  }

  // The order matters: tk is built on pc, so pc must be constructed before it and destroyed after
  // it. The context comes last because it is bound to the members above.
  platform::HeadlessPc pc;
  ui::Toolkit tk;
  program::SettingsTable settings;
  program::StringTable strings;
  TerminalState state;
  StatusContext context{tk, settings, strings, state};
};

// Adds a space on both sides until there are at least 80 characters, so an odd length overshoots
// to 81 and loses its first character. "ABC" grows to 39 + 3 + 39 = 81 and ends with 38 spaces on
// the left and 39 on the right. One character at most is dropped, so the result is a full row only
// for texts of up to 81 characters.
std::string centred(std::string_view text) {
  std::string padded(text);
  while (padded.size() < 80) padded = " " + padded + " ";
  if (padded.size() > 80) padded.erase(0, 1);
  return padded;
}

// Mode 1 draws only while the line is shown and -1 draws while it is hidden. Modes 5 and 6 stay on
// row 25 of a taller screen, where 2 takes the last row. Attributes are background times 16 plus
// foreground: yellow 14 on red 4 is 0x4E. Modes 7 and -9 must leave the screen untouched.
TEST(StatusLine, ModesPickRowAndColours) {
  const struct {
    int mode;
    int rows;
    bool shown;
    int row;   // 0: nothing drawn
    int attr;  // colour display: BLACK 0, RED 4, CYAN 3, WHITE 7, YELLOW 14
  } cases[] = {
      {1, 25, true, 25, 0x4E},   {-1, 25, false, 25, 0x4E}, {1, 25, false, 0, 0},
      {2, 43, true, 43, 0x0E},   {-2, 50, false, 50, 0x0E}, {3, 25, true, 25, 0x30},
      {-3, 25, false, 25, 0x30}, {5, 43, true, 25, 0x30},   {-5, 43, false, 25, 0x30},
      {6, 50, true, 25, 0x4E},   {-6, 25, false, 25, 0x4E}, {7, 25, true, 0, 0},
      {-9, 25, false, 0, 0},
  };
  for (const auto& c : cases) {
    StatusFixture f(c.rows);
    f.settings[program::setting::kStatusLineShown] = c.shown ? 1 : -1;
    f.state.hiddenStatusRowBlanked = true;  // the first hidden call is tested below
    // The whole screen is marked so that a write to a wrong row shows up, not only a missing one.
    for (int row = 1; row <= c.rows; ++row) f.fillRow(row, '#');
    const std::string text = f.show("Opening COM Port", c.mode);
    for (int row = 1; row <= c.rows; ++row) {
      if (row == c.row) {
        EXPECT_EQ(f.rowBytes(row), centred("Opening COM Port")) << "mode " << c.mode;
        EXPECT_EQ(f.rowAttr(row), c.attr) << "mode " << c.mode;
      } else {
        EXPECT_EQ(f.rowBytes(row), std::string(80, '#')) << "mode " << c.mode << ", row " << row;
      }
    }
    if (c.row != 0) {
      EXPECT_EQ(text, centred("Opening COM Port")) << "mode " << c.mode;
    }
  }
}

TEST(StatusLine, PaddingToEightyColumns) {
  // Past 80 characters the padding turns into cutting: 81 characters lose the first, and 90 lose
  // the first and then whatever runs past column 80, so "12" and 88 x leave "2" and 79 x.
  const struct {
    std::string message;
    std::string row;
  } cases[] = {
      {"", std::string(80, ' ')},
      {"AB", std::string(39, ' ') + "AB" + std::string(39, ' ')},
      {"ABC", std::string(38, ' ') + "ABC" + std::string(39, ' ')},
      {std::string(80, 'x'), std::string(80, 'x')},
      {"1" + std::string(80, 'x'), std::string(80, 'x')},
      {"12" + std::string(88, 'x'), "2" + std::string(79, 'x')},
  };
  for (const auto& c : cases) {
    StatusFixture f(43);
    // Mode -5 draws on row 25 of a 43-row screen, which leaves a row 26 below to catch an
    // overflow.
    f.show(c.message, -5);
    EXPECT_EQ(f.rowBytes(25), c.row) << '"' << c.message << '"';
    EXPECT_EQ(f.rowBytes(26), std::string(80, ' ')) << "a long message stays on its row";
  }
}

TEST(StatusLine, ModesFourBlankTheRowInTheWorkBackground) {
  // The message is ignored and the row becomes blanks in the work colours: background 1 and
  // foreground 14 make 0x1E.
  StatusFixture f;
  f.tk.workForeground = 14;
  f.tk.workBackground = 1;
  f.fillRow(25, '#');
  EXPECT_EQ(f.show("ignored", 4), std::string(80, ' '));
  EXPECT_EQ(f.rowBytes(25), std::string(80, ' '));
  EXPECT_EQ(f.rowAttr(25), 0x1E);
}

// With work colours 0 on 0, modes 1 and 6 raise the foreground to 15, but only when the message is
// drawn. Mode 1 on a hidden line therefore leaves 0, while -1 raises it. Modes 2 and 0 leave it as
// it is.
TEST(StatusLine, ErrorModesLiftABlackOnBlackWorkForeground) {
  const struct {
    int mode;
    bool shown;
    int foreground;
  } cases[] = {{1, true, 15}, {-1, false, 15}, {6, true, 15}, {-6, true, 15},
               {2, true, 0},  {0, true, 0},    {1, false, 0}};
  for (const auto& c : cases) {
    StatusFixture f;
    f.settings[program::setting::kStatusLineShown] = c.shown ? 1 : -1;
    f.state.hiddenStatusRowBlanked = true;
    f.tk.workForeground = 0;
    f.tk.workBackground = 0;
    f.show("Disk full in C:", c.mode);
    EXPECT_EQ(f.tk.workForeground, c.foreground) << "mode " << c.mode;
    if (c.shown || c.mode < 0) {
      EXPECT_EQ(f.tk.console.foreground(), c.foreground) << "mode " << c.mode << ": the print colours follow";
    }
  }
}

// An unlocked bar gives row 1 to the window and a hidden status line gives it row 25. The bounds
// are held by the state, the toolkit and the console, and all three must agree, or text would be
// placed and scrolled in different areas.
TEST(StatusLine, TheWindowFollowsTheBarLockAndTheStatusLine) {
  const struct {
    int unlocked;
    int shown;
    int top;
    int bottom;
  } cases[] = {{-1, 1, 2, 24}, {1, 1, 1, 24}, {-1, -1, 2, 25}, {1, -1, 1, 25}};
  for (const auto& c : cases) {
    StatusFixture f;
    f.settings[program::setting::kMenuBarUnlocked] = static_cast<std::int16_t>(c.unlocked);
    f.settings[program::setting::kStatusLineShown] = static_cast<std::int16_t>(c.shown);
    // Mode 0 with no message is enough to work out the window again from the settings.
    f.show("", 0);
    EXPECT_EQ(f.state.window.top, c.top) << c.unlocked << " " << c.shown;
    EXPECT_EQ(f.state.window.bottom, c.bottom) << c.unlocked << " " << c.shown;
    EXPECT_EQ(f.tk.firstWorkRow(), c.top) << c.unlocked << " " << c.shown;
    EXPECT_EQ(f.tk.lastWorkRow(), c.bottom) << c.unlocked << " " << c.shown;
    EXPECT_EQ(f.tk.console.windowTop(), c.top);
    EXPECT_EQ(f.tk.console.windowBottom(), c.bottom);
  }
}

TEST(StatusLine, ShowingItWithTheCursorOnTheLastRowScrollsFirst) {
  StatusFixture f;
  // Each row gets its own letter, from C on row 2 to Z on row 25, so the scroll can be followed:
  // afterwards row 2 holds D and row 24 holds Z. The cursor moves up with its text and keeps its
  // column.
  for (int row = 2; row <= 25; ++row) f.fillRow(row, static_cast<char>('A' + row));
  f.tk.workCursor.row = 25;
  f.tk.workCursor.col = 7;
  f.show("", 0);
  EXPECT_EQ(f.rowBytes(2), std::string(80, static_cast<char>('A' + 3)));
  EXPECT_EQ(f.rowBytes(24), std::string(80, static_cast<char>('A' + 25)));
  EXPECT_EQ(f.tk.workCursor.row, 24);
  EXPECT_EQ(f.tk.workCursor.col, 7);
  EXPECT_EQ(f.rowBytes(1), std::string(80, ' ')) << "the menu bar row does not scroll";

  // A negative mode leaves the cursor's row alone.
  StatusFixture g;
  g.tk.workCursor.row = 25;
  g.show("Press any key", -3);
  EXPECT_EQ(g.tk.workCursor.row, 25);
}

// A hidden status line gives row 25 to the terminal, so blanking it on later calls would wipe text
// that has been printed there since.
TEST(StatusLine, WhileHiddenOnlyTheFirstCallBlanksTheRow) {
  StatusFixture f;
  f.settings[program::setting::kStatusLineShown] = -1;
  f.tk.workBackground = 1;
  f.fillRow(25, '#');
  f.show("first", 2);
  EXPECT_EQ(f.rowBytes(25), std::string(80, ' '));
  EXPECT_EQ(f.rowAttr(25) >> 4, 1);
  f.fillRow(25, '#');
  // The row was refilled to prove that nothing is written now; the message comes back without
  // padding.
  EXPECT_EQ(f.show("second", 0), "second");
  EXPECT_EQ(f.rowBytes(25), std::string(80, '#'));
  f.show("error", -1);
  EXPECT_EQ(f.rowBytes(25), centred("error"));
}

// Six bars enclose fields of 13, 13, 30, 9 and 7 characters, 78 in all, and the drawn row adds a
// space at each end to reach 80. The bars sit at offsets 0, 14, 28, 59, 69 and 77, which the
// substr calls here and in the tests below rely on.
TEST(StatusLine, SummaryFields) {
  StatusFixture f;
  f.strings.field(program::entry::kWorkingCopy, 1) = "6800 XASM";
  // Leading blanks are skipped and only the first name is shown, although part of the second would
  // fit into the 13 characters.
  f.strings.field(program::entry::kSource, 2) = "  DEMO.ASM PART2.ASM";
  const char* comm[] = {"COM1:", "9600", "N", "8", "1", "NONE"};
  for (int field = 1; field <= 6; ++field) f.strings.field(program::entry::kComm, field) = comm[field - 1];
  // The last field keeps a fixed place for each flag, and one that is off leaves a space: echo and
  // control on, high bit off and linefeed mode 3 read "E C B".
  f.settings[program::setting::kLocalEcho] = 1;
  f.settings[program::setting::kStripLinefeeds] = -1;
  f.settings[program::setting::kStripControl] = 1;
  f.settings[program::setting::kStripHighBit] = -1;
  f.settings[program::setting::kAddLinefeedMode] = 3;
  const std::string expected = std::string(1, kBar) + "6800 XASM    " + kBar + "DEMO.ASM     " + kBar +
                               "COM1: 9600 N 8 1 HS=NONE      " + kBar + "CAPT OFF " + kBar + "E C B  " +
                               kBar;
  const std::string summary = statusSummary(f.settings, f.strings, f.state);
  EXPECT_EQ(summary, expected);
  EXPECT_EQ(summary.size(), 78u);
  EXPECT_EQ(f.show("ignored", 0), " " + expected + " ");
  EXPECT_EQ(f.rowBytes(25), " " + expected + " ");
  EXPECT_EQ(f.rowAttr(25), 0x70);

  // Long texts are cut to their fields; the other linefeed modes.
  f.strings.field(program::entry::kWorkingCopy, 1) = "A VERY LONG PROFILE TITLE";
  f.strings.field(program::entry::kSource, 2) = "";
  f.settings[program::setting::kLocalEcho] = -1;
  f.settings[program::setting::kStripHighBit] = 1;
  const struct {
    int mode;
    char letter;
  } linefeeds[] = {{0, 'N'}, {1, 'I'}, {2, 'O'}, {3, 'B'}};
  for (const auto& lf : linefeeds) {
    f.settings[program::setting::kAddLinefeedMode] = static_cast<std::int16_t>(lf.mode);
    const std::string line = statusSummary(f.settings, f.strings, f.state);
    EXPECT_EQ(line.substr(0, 29),
              std::string(1, kBar) + "A VERY LONG P" + kBar + std::string(13, ' ') + kBar);
    EXPECT_EQ(line.substr(69), std::string(1, kBar) + "  CH" + lf.letter + "  " + kBar) << lf.mode;
  }
}

// The 83-character message gives up two directories: putting /... for /tmp alone saves nothing,
// while putting it for /tmp/try gives 79. The longer path keeps board/is at 78 characters, since
// keeping /the as well would make 82.
TEST(StatusLine, PortMessagesAreCutToTheRow) {
  const std::string tail = ": No such file or directory; retrying";
  const struct {
    std::string message;
    std::string shown;
  } cases[] = {
      {"COM1: /dev/ttyUSB0 disconnected", "COM1: /dev/ttyUSB0 disconnected"},
      // Leading directories go, as few as make it fit.
      {"COM1: cannot open /tmp/try/demo-home/board.tty" + tail,
       "COM1: cannot open /.../demo-home/board.tty" + tail},
      {"COM1: cannot open /a/very/long/way/down/to/where/the/board/is/board.tty" + tail,
       "COM1: cannot open /.../board/is/board.tty" + tail},
      // A path with no directories to give, and a message without one: the end goes.
      {"COM1: cannot open /" + std::string(70, 'x') + tail, ("COM1: cannot open /" + std::string(70, 'x')).substr(0, 80)},
      {std::string(100, 'm'), std::string(80, 'm')},
  };
  for (const auto& c : cases) EXPECT_EQ(fittedToStatusRow(c.message), c.shown) << c.message;
}

TEST(StatusLine, WhyThePortIsNotConnectedShowsInTheCommField) {
  program::SettingsTable settings;
  program::StringTable strings;
  strings.field(program::entry::kComm, 1) = "COM2:";
  const struct Case {
    const char* why;
    const char* field;
  } cases[] = {
      {"NOT CONNECTED", "COM2: NOT CONNECTED           "},
      {"OWN TERMINAL", "COM2: OWN TERMINAL            "},
      {"A REASON LONGER THAN THE FIELD", "COM2: A REASON LONGER THAN THE"},
  };
  for (const Case& c : cases) {
    TerminalState state;
    state.portNotConnected = c.why;
    EXPECT_EQ(statusSummary(settings, strings, state).substr(28, 32), std::string(1, kBar) + c.field + kBar)
        << c.why;
  }
}

TEST(StatusLine, CaptureIndicator) {
  TerminalState state;
  EXPECT_EQ(state.captureIndicator, "CAPT OFF");
  // Setting the counter does not change the text; updateCaptureIndicator has to be called to build
  // it again.
  state.captureCounter = 1234;
  state.updateCaptureIndicator(true);
  EXPECT_EQ(state.captureIndicator, "C 1234");
  program::SettingsTable settings;
  program::StringTable strings;
  EXPECT_EQ(statusSummary(settings, strings, state).substr(59, 11),
            std::string(1, kBar) + "C 1234   " + kBar);
  state.updateCaptureIndicator(false);
  EXPECT_EQ(state.captureIndicator, "CAPT OFF");
}

TEST(StatusLine, ServesTheToolkit) {
  StatusFixture f;
  // This routes the toolkit's own statusLine calls to the context given here.
  installStatusLine(f.context);
  f.tk.statusLine("Reading Configuration from C:\\KORVIDAN.CNF", ui::StatusMode::Hint);
  EXPECT_EQ(f.rowBytes(25), centred("Reading Configuration from C:\\KORVIDAN.CNF"));
}

}  // namespace
}  // namespace terminal
