// The keys of record editing: the hot-key line on row 25 (a click on it
// acts as the key under the pointer), and the text changes some keys make
// to the fields (the run-mode and pause designator toggles, the trailing
// backslash of a path).
//
// Keys are the exit keys GETFIELD answers: Enter and Esc as themselves, an
// extended key as its one-character scan code, a click as "row:col".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "ui/toolkit.h"

namespace workflow {

namespace edit_key {
inline constexpr char kEnter = static_cast<char>(platform::key::kEnter);
inline constexpr char kEscape = static_cast<char>(platform::key::kEscape);
inline constexpr char kUp = static_cast<char>(platform::key::kUp);
inline constexpr char kDown = static_cast<char>(platform::key::kDown);
inline constexpr char kPgUp = static_cast<char>(platform::key::kPgUp);
inline constexpr char kPgDn = static_cast<char>(platform::key::kPgDn);
inline constexpr char kF1 = static_cast<char>(platform::key::kF1);
inline constexpr char kF2 = kF1 + 1;
inline constexpr char kF3 = kF1 + 2;
inline constexpr char kF4 = kF1 + 3;
inline constexpr char kF5 = kF1 + 4;
inline constexpr char kF6 = kF1 + 5;
}  // namespace edit_key

// " F1=Help Û F2=Pgrm Û ... ESC Û": 80 columns, the separators DBh.
std::string hotKeyLine();
void showHotKeyLine(ui::Toolkit& tk, int row);
// The key of the hot-key line's column (a key's separator belongs to it).
std::optional<char> hotKeyAt(int column);

// A click as GETFIELD reports it ("12:40"); nothing for any other key.
struct ClickCell {
  int row;
  int col;
};
std::optional<ClickCell> clickCell(std::string_view exitKey);

// F5: "%lm" becomes "%nm", "%nm" becomes "%lm", neither gains " %nm".
// F6: "%w" goes, or " %w" is added. Both look for the lower-case forms and
// give the words joined by single blanks.
std::string toggledRunMode(std::string_view text);
std::string toggledPause(std::string_view text);

// A path that is not empty gets a backslash at its end when it has none.
std::string withTrailingBackslash(std::string path);

}  // namespace workflow
