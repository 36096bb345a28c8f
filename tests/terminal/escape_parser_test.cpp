/*
 * Feeds escape sequences to the parser one character at a time and compares the action that comes
 * back and the state left behind. The table test gives each sequence a new EscapeState, while the
 * carry-over test passes one state through three sequences, because a row survives from one to the
 * next. Both use the same limits, which decide what out-of-range values turn into. The reading of
 * a number from the buffer is tested separately.
 */
#include "terminal/escape_parser.h"

#include <gtest/gtest.h>

namespace terminal {
namespace {

// Rows run from 2 to 24; 7 and 1 replace impossible colours, so foreground 40 becomes 7 and
// background 9 becomes 1.
constexpr EscapeLimits kLimits{2, 24, 7, 1};

// Feeds a sequence as the receive loop does: the ESC starts it and is handed
// over too; the parser sees characters only while the state is active.
EscapeAction run(EscapeState& state, std::string_view bytes) {
  EscapeAction last;
  for (char c : bytes) {
    if (!state.active) {
      if (c != '\x1b') continue;
      beginEscape(state);
    }
    last = feedEscape(state, std::string_view(&c, 1), kLimits);
  }
  return last;
}

TEST(EscapeParser, Sequences) {
  using A = EscapeAction;
  const struct {
    const char* name;
    const char* bytes;
    EscapeAction expected;
    bool stillActive;
  } cases[] = {
      {"cursor 10;20", "\x1b[10;20H", {A::MoveCursor, 10, 20}, false},
      {"lower case h", "\x1b[5;6h", {A::MoveCursor, 5, 6}, false},
      {"clamped to the bottom row and column 80", "\x1b[99;99H", {A::MoveCursor, 24, 80}, false},
      {"raised to the top row and column 1", "\x1b[0;0H", {A::MoveCursor, 2, 1}, false},
      {"three digits abandon", "\x1b[123", {}, false},
      {"yellow on blue", "\x1b[14;1A", {A::SetColours, 0, 0, 14, 1}, false},
      {"background out of range", "\x1b[14;9A", {A::SetColours, 0, 0, 14, 1}, false},
      {"foreground out of range", "\x1b[40;3a", {A::SetColours, 0, 0, 7, 3}, false},
      {"blinking foreground kept", "\x1b[31;0A", {A::SetColours, 0, 0, 31, 0}, false},
      {"no bracket: ESC stays in the buffer",
       "\x1b"
       "5;",
       {},
       true},
      {"unfinished", "\x1b[1", {}, true},
  };
  for (const auto& c : cases) {
    EscapeState state;
    const EscapeAction got = run(state, c.bytes);
    EXPECT_EQ(got, c.expected) << c.name;
    EXPECT_EQ(state.active, c.stillActive) << c.name;
  }
}

TEST(EscapeParser, RowValueCarriesToTheNextSequence) {
  EscapeState state;
  run(state, "\x1b[7;3H");
  // With no semicolon the single number is the column, and the row stays 7 from the sequence
  // before.
  EXPECT_EQ(run(state, "\x1b[40H"), (EscapeAction{EscapeAction::MoveCursor, 7, 40}));
  // Without "[" the ESC is the buffer's start: its number is 0.
  EXPECT_EQ(run(state, "\x1b;5H"), (EscapeAction{EscapeAction::MoveCursor, 2, 5}));
}

TEST(EscapeParser, BufferNumber) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text that does not start with a
  // number gives 0.
  const struct {
    const char* text;
    int number;
  } cases[] = {{"12", 12}, {" 7", 7}, {"-3", -3}, {"2.5", 2}, {"3.5", 4}, {"x1", 0}, {"", 0}, {"\x1b", 0}};
  for (const auto& c : cases) EXPECT_EQ(bufferNumber(c.text), c.number) << '"' << c.text << '"';
}

}  // namespace
}  // namespace terminal
