/*
 * Turns clicks into cells and keys, and applies the text changes that some keys make. The kHotKeys
 * table drives both the printed line and the lookup of a click, so labels and click areas stay in
 * step. The text functions return the changed value and leave storing and redrawing to the caller.
 */
#include "menu_editor_keys.h"

#include <array>
#include <charconv>
#include <sstream>

#include "ui/primitives.h"

namespace workflow {

namespace {

constexpr char kSeparator = '\xDB';

struct HotKey {
  std::string_view label;
  char key;
};
constexpr std::array kHotKeys = {
    HotKey{" F1=Help ", edit_key::kF1}, HotKey{" F2=Pgrm ", edit_key::kF2},
    HotKey{" F3=Path ", edit_key::kF3}, HotKey{" F4=Del ", edit_key::kF4},
    HotKey{" F5=Mode ", edit_key::kF5}, HotKey{" F6=Pause ", edit_key::kF6},
    HotKey{" PgUp ", edit_key::kPgUp},  HotKey{" PgDn ", edit_key::kPgDn},
    HotKey{" ESC ", edit_key::kEscape},
};

// The labels take 71 columns and their nine separators 9, together 80. A changed label must keep
// this sum or the build stops.
constexpr int lineLength() {
  int length = 0;
  for (const HotKey& k : kHotKeys) length += static_cast<int>(k.label.size()) + 1;
  return length;
}
static_assert(lineLength() == 80, "the hot-key line fills the row");

// Reading by words drops blanks at both ends and collapses runs, so the toggles can append to an
// empty text or cut from the middle without leaving stray blanks.
std::string joinedWords(std::string_view text) {
  std::istringstream words{std::string(text)};
  std::string joined;
  for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

}  // namespace

std::string hotKeyLine() {
  std::string line;
  for (const HotKey& k : kHotKeys) line += std::string(k.label) + kSeparator;
  return line;
}

void showHotKeyLine(ui::Toolkit& tk, int row) {
  ui::FastPrint(tk, hotKeyLine(), row, 1, ui::on(tk.colours.black, tk.colours.cyan));
}

std::optional<char> hotKeyAt(int column) {
  int last = 0;
  // The first key whose running end reaches the column wins: the ends are 10, 20, 30, 39 and so
  // on, so column 35 gives F4. Columns 0 and 81 give nothing.
  for (const HotKey& k : kHotKeys) {
    last += static_cast<int>(k.label.size()) + 1;
    if (column >= 1 && column <= last) return k.key;
  }
  return std::nullopt;
}

std::optional<ClickCell> clickCell(std::string_view exitKey) {
  const std::size_t colon = exitKey.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  ClickCell cell{};
  const char* end = exitKey.data() + exitKey.size();
  const auto row = std::from_chars(exitKey.data(), exitKey.data() + colon, cell.row);
  const auto col = std::from_chars(exitKey.data() + colon + 1, end, cell.col);
  // Each number must use up its whole part, so "12:" and "12:4x" are refused.
  if (row.ec != std::errc{} || row.ptr != exitKey.data() + colon || col.ec != std::errc{} || col.ptr != end)
    return std::nullopt;
  return cell;
}

std::string toggledRunMode(std::string_view text) {
  std::string t(text);
  if (const std::size_t at = t.find("%lm"); at != std::string::npos) {
    t.replace(at, 3, "%nm");
  } else if (const std::size_t nm = t.find("%nm"); nm != std::string::npos) {
    t.replace(nm, 3, "%lm");
  } else {
    t += " %nm";
  }
  return joinedWords(t);
}

std::string toggledPause(std::string_view text) {
  std::string t(text);
  if (const std::size_t at = t.find("%w"); at != std::string::npos) {
    t.erase(at, 2);
  } else {
    t += " %w";
  }
  return joinedWords(t);
}

// An empty path stays empty, because checkRecord skips empty path fields but looks up filled ones.
std::string withTrailingBackslash(std::string path) {
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path;
}

}  // namespace workflow
