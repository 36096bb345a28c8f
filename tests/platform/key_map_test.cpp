/*
 * Checks the tables that turn terminal keys into DOS key codes. Curses key numbers are mapped to
 * input events, which are compared as short texts. The names of modified keys and the list of
 * common escape sequences both lead to curses key numbers, so they depend on that first mapping to
 * reach the program as keys.
 */
#include "platform/key_map.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "event_text.h"

#define NCURSES_NOMACROS
#include <curses.h>

namespace platform {
namespace {

TEST(KeyMap, GivesEveryTerminalKeyItsDosCode) {
  struct Row {
    const char* name;
    int cursesKey;
    const char* expected;
  };
  // F9 and F10 become menu bar requests with scan codes 67 and 68, not plain extended keys like
  // their neighbours. Curses counts shifted function keys on from 12, so KEY_F(13) is Shift+F1.
  const Row rows[] = {
      {"Up", KEY_UP, "ext 72"},
      {"Down", KEY_DOWN, "ext 80"},
      {"Left", KEY_LEFT, "ext 75"},
      {"Right", KEY_RIGHT, "ext 77"},
      {"Home", KEY_HOME, "ext 71"},
      {"End", KEY_END, "ext 79"},
      {"PgUp", KEY_PPAGE, "ext 73"},
      {"PgDn", KEY_NPAGE, "ext 81"},
      {"Ins", KEY_IC, "ext 82"},
      {"Del", KEY_DC, "ext 83"},
      {"Shift+Tab", KEY_BTAB, "ext 15"},
      {"F1", KEY_F(1), "ext 59"},
      {"F8", KEY_F(8), "ext 66"},
      {"F9", KEY_F(9), "menu 67"},
      {"F10", KEY_F(10), "menu 68"},
      {"F11", KEY_F(11), "ext 133"},
      {"F12", KEY_F(12), "ext 134"},
      {"Shift+F1", KEY_F(13), "ext 84"},
      {"Shift+F12", KEY_F(24), "ext 136"},
      {"keypad Home", KEY_A1, "ext 71"},
      {"keypad PgDn", KEY_C3, "ext 81"},
      {"Backspace", KEY_BACKSPACE, "ascii 8"},
      {"keypad Enter", KEY_ENTER, "ascii 13"},
      {"resize", KEY_RESIZE, "resize"},
  };
  for (const Row& row : rows) {
    const std::optional<InputEvent> key = dosKeyForCursesKey(row.cursesKey);
    ASSERT_TRUE(key) << row.name;
    EXPECT_EQ(testing::describe(*key), row.expected) << row.name;
  }
  // A mouse report is no key, and function keys beyond the known range give no value instead of a
  // made-up code.
  EXPECT_FALSE(dosKeyForCursesKey(KEY_MOUSE));
  EXPECT_FALSE(dosKeyForCursesKey(KEY_F(30)));
}

TEST(KeyMap, ModifiedKeyNamesGiveTheBaseKey) {
  // The digit at the end tells which modifiers were held and is dropped, so Ctrl+Up acts as Up.
  // Without a digit, or with a letter in its place, the name is refused.
  EXPECT_EQ(baseKeyForModifiedName("kUP5"), KEY_UP);
  EXPECT_EQ(baseKeyForModifiedName("kDN3"), KEY_DOWN);
  EXPECT_EQ(baseKeyForModifiedName("kRIT2"), KEY_RIGHT);
  EXPECT_EQ(baseKeyForModifiedName("kDC5"), KEY_DC);
  EXPECT_EQ(baseKeyForModifiedName("kNXT7"), KEY_NPAGE);
  EXPECT_FALSE(baseKeyForModifiedName("kUP"));
  EXPECT_FALSE(baseKeyForModifiedName("kUPx"));
  EXPECT_FALSE(baseKeyForModifiedName("kf1"));
  EXPECT_FALSE(baseKeyForModifiedName(""));
}

TEST(KeyMap, CommonSequencesAreDistinctEscapeSequencesOfKnownKeys) {
  std::set<std::string_view> seen;
  for (const KeySequence& key : commonKeySequences()) {
    // Messages leave out the escape character, so that a failure prints readable text instead of
    // sending the sequence to the terminal.
    EXPECT_EQ(key.sequence.substr(0, 1), "\033") << key.sequence.substr(1);
    EXPECT_TRUE(seen.insert(key.sequence).second) << "twice: " << key.sequence.substr(1);
    EXPECT_TRUE(dosKeyForCursesKey(key.cursesKey)) << key.sequence.substr(1);
  }
}

}  // namespace
}  // namespace platform
