#include "platform/tty_input.h"

#include <gtest/gtest.h>

#include <string_view>

#include "event_text.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace platform {
namespace {

using testing::describe;

// A burst of units arriving together at `at` milliseconds.
struct Burst {
  std::vector<int> units;
  std::int64_t at = 0;
};

std::vector<int> bytes(std::string_view s) {
  std::vector<int> units;
  for (char c : s) units.push_back(static_cast<unsigned char>(c));
  return units;
}

struct Case {
  const char* name;
  std::vector<Burst> input;
  std::int64_t quietUntil;  // expire() is called with this time at the end
  const char* expected;
  bool utf8 = true;
};

std::string decode(const Case& c) {
  TtyInputDecoder decoder(TtyInputDecoder::Options{c.utf8, 25, 250});
  for (const Burst& burst : c.input) {
    for (int unit : burst.units) decoder.feed(unit, burst.at);
  }
  decoder.expire(c.quietUntil);
  return describe(decoder.takeEvents());
}

TEST(TtyInputDecoder, DecodesTheTableOfInputs) {
  const Case cases[] = {
      // Plain keys and the control keys the toolkit compares with.
      {"letters", {{bytes("aZ1 ")}}, 0, "ascii 97, ascii 90, ascii 49, ascii 32"},
      {"enter tab backspace", {{bytes("\r\t\b\x7f")}}, 0, "ascii 13, ascii 9, ascii 8, ascii 8"},
      {"NUL is dropped", {{bytes(std::string_view("\0a", 2))}}, 0, "ascii 97"},
      {"ncurses keys",
       {{{KEY_BACKSPACE, KEY_ENTER, KEY_UP, KEY_BTAB, KEY_F(1), KEY_F(12)}}},
       0,
       "ascii 8, ascii 13, ext 72, ext 15, ext 59, ext 134"},
      {"F10 and F9 request the menu bar", {{{KEY_F(10), KEY_F(9)}}}, 0, "menu 68, menu 67"},
      // Alt chords sent with an ESC prefix (xterm, VTE, Linux console, tmux).
      {"ESC f together",
       {{bytes("\x1b"
               "f")}},
       0,
       "alt f"},
      {"ESC F together",
       {{bytes("\x1b"
               "F")}},
       0,
       "alt F"},
      {"ESC then f inside the delay", {{bytes("\x1b"), 0}, {bytes("f"), 20}}, 20, "alt f"},
      {"ESC then f after the delay", {{bytes("\x1b"), 0}, {bytes("f"), 30}}, 30, "ascii 27, ascii 102"},
      {"lone ESC after the delay", {{bytes("\x1b"), 0}}, 25, "ascii 27"},
      {"lone ESC still pending", {{bytes("\x1b"), 0}}, 24, ""},
      {"ESC ESC f",
       {{bytes("\x1b\x1b"
               "f")}},
       0,
       "ascii 27, alt f"},
      {"ESC with an arrow is the arrow", {{{0x1B, KEY_UP}}}, 0, "ext 72"},
      {"ESC [ alone is Alt+[", {{bytes("\x1b[")}}, 25, "alt ["},
      {"ESC O alone is Alt+O", {{bytes("\x1bO")}}, 25, "alt O"},
      {"ESC O then a letter later", {{bytes("\x1bO"), 0}, {bytes("k"), 40}}, 40, "alt O, ascii 107"},
      // Meta-bit bytes.
      {"meta f in the C locale", {{bytes("\xe6")}}, 0, "alt f", false},
      {"meta x in the C locale", {{bytes("\xf8")}}, 0, "alt x", false},
      {"meta f in UTF-8: a lead byte without continuation",
       {{bytes("\xe6"
               "a")}},
       0,
       "alt f, ascii 97"},
      {"meta f in UTF-8 alone", {{bytes("\xe6"), 0}}, 25, "alt f"},
      {"a stray continuation byte in UTF-8",
       {{bytes("\x80"
               "a")}},
       0,
       "ascii 97"},
      // UTF-8 text back to CP437.
      {"e acute", {{bytes("\xc3\xa9")}}, 0, "ascii 130"},
      {"u umlaut and box drawing", {{bytes("\xc3\xbc\xe2\x95\x90")}}, 0, "ascii 129, ascii 205"},
      {"a character CP437 lacks",
       {{bytes("\xe2\x82\xac"
               "a")}},
       0,
       "ascii 97"},
      // Sequences ncurses did not know are dropped whole.
      {"focus in and out",
       {{bytes("\x1b[I\x1b[O"
               "a")}},
       0,
       "ascii 97"},
      {"unknown CSI key", {{bytes("\x1b[1;5X\x1b[200~b")}}, 0, "ascii 98"},
      {"unknown SS3 key",
       {{bytes("\x1bOx"
               "c")}},
       0,
       "ascii 99"},
      {"overlong sequence", {{bytes("\x1b[" + std::string(100, '1') + "~d")}}, 0, "ascii 100"},
      {"broken sequence gives the rest back", {{bytes("\x1b[<0;1\r")}}, 0, "ascii 13"},
      // SGR mouse reports: 1-based column;row; M press, m release.
      {"SGR left press", {{bytes("\x1b[<0;10;5M")}}, 0, "press 0 @5,10"},
      {"SGR left release", {{bytes("\x1b[<0;10;5m")}}, 0, "release 0 @5,10"},
      {"SGR right and middle", {{bytes("\x1b[<2;3;4M\x1b[<1;3;4M")}}, 0, "press 1 @4,3, press 2 @4,3"},
      {"SGR drag with left held", {{bytes("\x1b[<32;11;5M")}}, 0, "move @5,11"},
      {"SGR with Ctrl held", {{bytes("\x1b[<16;10;5M")}}, 0, "press 0 @5,10"},
      {"SGR wheel is ignored", {{bytes("\x1b[<64;10;5M\x1b[<65;10;5M")}}, 0, ""},
      {"SGR far right column", {{bytes("\x1b[<0;300;60M")}}, 0, "press 0 @60,300"},
      {"SGR split over two reads", {{bytes("\x1b[<0;1"), 0}, {bytes("0;5M"), 5}}, 5, "press 0 @5,10"},
      {"SGR cut off, then a key", {{bytes("\x1b[<0;10"), 0}, {bytes("a"), 300}}, 300, "ascii 97"},
      {"SGR malformed", {{bytes("\x1b[<0;;5M\x1b[<0;1;2;3M\x1b[<M")}}, 0, ""},
      // X10 reports: ESC [ M, then button, column and row each + 32.
      {"X10 press", {{bytes("\x1b[M *%")}}, 0, "press 0 @5,10"},
      {"X10 release", {{bytes("\x1b[M#*%")}}, 0, "release * @5,10"},
      {"X10 drag", {{bytes("\x1b[M@+%")}}, 0, "move @5,11"},
      {"X10 right button", {{bytes("\x1b[M\"!!")}}, 0, "press 1 @1,1"},
      {"X10 high column in UTF-8", {{bytes("\x1b[M \xe8%")}}, 0, "press 0 @5,200"},
      {"X10 bytes below 33 give no cell", {{bytes("\x1b[M  !")}}, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c), c.expected) << c.name;
}

TEST(TtyInputDecoder, DeadlineSaysWhenAnEscMustBeDecided) {
  TtyInputDecoder decoder(TtyInputDecoder::Options{true, 25, 250});
  EXPECT_FALSE(decoder.deadline());
  decoder.feed(0x1B, 100);
  EXPECT_EQ(decoder.deadline(), 125);
  decoder.feed('[', 101);
  decoder.feed('<', 101);
  EXPECT_EQ(decoder.deadline(), 351);  // inside a report: the longer time-out
  decoder.feed('M', 102);
  EXPECT_FALSE(decoder.deadline());
}

}  // namespace
}  // namespace platform
