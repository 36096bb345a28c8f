/*
 * Turns ncurses key codes into the events that deliver() takes, using constant tables searched
 * from the top. dosKeyForCursesKey() is the last step, and the other two functions lead up to it:
 * baseKeyForModifiedName() reduces a modified key's name to a plain KEY_* code, and
 * commonKeySequences() pairs byte sequences with such codes. A code added to either of their
 * tables therefore needs a row in kKeys as well, or it yields no event.
 */
#include "key_map.h"

#include <array>
#include <cctype>

#define NCURSES_NOMACROS
#include <curses.h>

namespace platform {
namespace {

using Kind = InputEvent::Kind;

struct KeyRow {
  int cursesKey;
  Kind kind;
  std::uint8_t code;
};

// Several ncurses keys may share one DOS key: KEY_HOME, KEY_A1 and KEY_FIND all give Home. The
// shifted function keys run from 84 (F13) to 93 (F22) and then jump to 135, so a code cannot be
// computed from the key number alone. The array size is written out and must grow with each new
// row.
constexpr std::array<KeyRow, 45> kKeys{{
    {KEY_UP, Kind::Extended, key::kUp},
    {KEY_DOWN, Kind::Extended, key::kDown},
    {KEY_LEFT, Kind::Extended, key::kLeft},
    {KEY_RIGHT, Kind::Extended, key::kRight},
    {KEY_HOME, Kind::Extended, key::kHome},
    {KEY_END, Kind::Extended, key::kEnd},
    {KEY_PPAGE, Kind::Extended, key::kPgUp},
    {KEY_NPAGE, Kind::Extended, key::kPgDn},
    {KEY_IC, Kind::Extended, key::kIns},
    {KEY_DC, Kind::Extended, key::kDel},
    {KEY_BTAB, Kind::Extended, key::kShiftTab},
    // The keypad's corners, as terminals in application keypad mode send them.
    {KEY_A1, Kind::Extended, key::kHome},
    {KEY_A3, Kind::Extended, key::kPgUp},
    {KEY_C1, Kind::Extended, key::kEnd},
    {KEY_C3, Kind::Extended, key::kPgDn},
    // VT220 Find and Select, where a PC keyboard has Home and End.
    {KEY_FIND, Kind::Extended, key::kHome},
    {KEY_SELECT, Kind::Extended, key::kEnd},
    {KEY_BACKSPACE, Kind::Ascii, key::kBackspace},
    {KEY_ENTER, Kind::Ascii, key::kEnter},
    {KEY_RESIZE, Kind::Resize, 0},
    {KEY_F(1), Kind::Extended, 59},
    {KEY_F(2), Kind::Extended, 60},
    {KEY_F(3), Kind::Extended, 61},
    {KEY_F(4), Kind::Extended, 62},
    {KEY_F(5), Kind::Extended, 63},
    {KEY_F(6), Kind::Extended, 64},
    {KEY_F(7), Kind::Extended, 65},
    {KEY_F(8), Kind::Extended, 66},
    {KEY_F(9), Kind::MenuBar, key::kF9},
    {KEY_F(10), Kind::MenuBar, key::kF10},
    {KEY_F(11), Kind::Extended, key::kF11},
    {KEY_F(12), Kind::Extended, key::kF12},
    // Shift+F1..F12: terminfo numbers them F13..F24.
    {KEY_F(13), Kind::Extended, 84},
    {KEY_F(14), Kind::Extended, 85},
    {KEY_F(15), Kind::Extended, 86},
    {KEY_F(16), Kind::Extended, 87},
    {KEY_F(17), Kind::Extended, 88},
    {KEY_F(18), Kind::Extended, 89},
    {KEY_F(19), Kind::Extended, 90},
    {KEY_F(20), Kind::Extended, 91},
    {KEY_F(21), Kind::Extended, 92},
    {KEY_F(22), Kind::Extended, 93},
    {KEY_F(23), Kind::Extended, 135},
    {KEY_F(24), Kind::Extended, 136},
    {KEY_B2, Kind::Extended, 76},  // keypad centre (5)
}};

// The lookup returns the first match, so a second row for the same ncurses key would never be
// reached. Comparing every pair at compile time turns that slip into a build error.
constexpr bool keysDistinct() {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    for (std::size_t j = i + 1; j < kKeys.size(); ++j) {
      if (kKeys[i].cursesKey == kKeys[j].cursesKey) return false;
    }
  }
  return true;
}
static_assert(keysDistinct(), "an ncurses key appears twice in the DOS key table");

struct ModifiedRow {
  std::string_view prefix;
  int cursesKey;
};

constexpr std::array<ModifiedRow, 10> kModified{{
    {"kUP", KEY_UP},
    {"kDN", KEY_DOWN},
    {"kLFT", KEY_LEFT},
    {"kRIT", KEY_RIGHT},
    {"kHOM", KEY_HOME},
    {"kEND", KEY_END},
    {"kPRV", KEY_PPAGE},
    {"kNXT", KEY_NPAGE},
    {"kDC", KEY_DC},
    {"kIC", KEY_IC},
}};

// Different sequences may name the same key, but a sequence should appear once. F9 and F10 go
// through kKeys like the rest and so become menu bar requests.
constexpr KeySequence kCommonSequences[] = {
    {"\033[A", KEY_UP},      {"\033OA", KEY_UP},      {"\033[B", KEY_DOWN},   {"\033OB", KEY_DOWN},
    {"\033[C", KEY_RIGHT},   {"\033OC", KEY_RIGHT},   {"\033[D", KEY_LEFT},   {"\033OD", KEY_LEFT},
    {"\033[H", KEY_HOME},    {"\033OH", KEY_HOME},    {"\033[1~", KEY_HOME},  {"\033[7~", KEY_HOME},
    {"\033[F", KEY_END},     {"\033OF", KEY_END},     {"\033[4~", KEY_END},   {"\033[8~", KEY_END},
    {"\033[2~", KEY_IC},     {"\033[3~", KEY_DC},     {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},
    {"\033[Z", KEY_BTAB},    {"\033OP", KEY_F(1)},    {"\033OQ", KEY_F(2)},   {"\033OR", KEY_F(3)},
    {"\033OS", KEY_F(4)},    {"\033[11~", KEY_F(1)},  {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)},
    {"\033[14~", KEY_F(4)},  {"\033[[A", KEY_F(1)},   {"\033[[B", KEY_F(2)},  {"\033[[C", KEY_F(3)},
    {"\033[[D", KEY_F(4)},   {"\033[[E", KEY_F(5)},   {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)},
    {"\033[18~", KEY_F(7)},  {"\033[19~", KEY_F(8)},  {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)},
    {"\033[23~", KEY_F(11)}, {"\033[24~", KEY_F(12)},
};

}  // namespace

// The array and its strings have static storage, so the span stays valid for the whole run.
std::span<const KeySequence> commonKeySequences() { return kCommonSequences; }

std::optional<InputEvent> dosKeyForCursesKey(int code) {
  for (const KeyRow& row : kKeys) {
    if (row.cursesKey == code) return InputEvent{row.kind, row.code};
  }
  return std::nullopt;
}

// The modifier is checked but not passed on: "kDC3" splits into "kDC" and "3" and gives KEY_DC,
// the same as a plain Del.
std::optional<int> baseKeyForModifiedName(std::string_view name) {
  for (const ModifiedRow& row : kModified) {
    // A name equal to the prefix is skipped too, because at least one character must follow it.
    if (name.size() <= row.prefix.size() || name.substr(0, row.prefix.size()) != row.prefix) continue;
    const std::string_view modifier = name.substr(row.prefix.size());
    bool digits = true;
    // isdigit() is undefined for negative values other than EOF, hence the cast where char is
    // signed.
    for (char c : modifier) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (digits) return row.cursesKey;
  }
  return std::nullopt;
}

}  // namespace platform
