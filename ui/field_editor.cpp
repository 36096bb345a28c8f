// GETFIELD: the single-line field editor.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "platform/keyboard.h"
#include "ui/dialogs.h"
#include "mouse_look.h"
#include "ui/primitives.h"

namespace ui {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kAlphanumeric = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-0123456789 ";
constexpr std::string_view kDecimal = "-01234567890.";

// What an input class lets the user type.
struct InputClass {
  std::string_view name;
  std::string_view accepted;  // empty: any printable character
  bool upperCase;             // typed letters are turned to upper case
  bool leadingMinusOnly;      // "-" only in the first column, nothing before a "-"
};

constexpr std::array<InputClass, 15> kInputClasses = {{
    {"I", kDigits, false, false},
    {"i", kDigits, false, false},
    {"W", "0123456789-", false, true},
    {"w", "0123456789-", false, true},
    {"A", kAlphanumeric, true, false},
    {"a", kAlphanumeric, false, false},
    {"B", kLetters, false, false},
    {"b", kLetters, false, false},
    {"YN", "YyNn", false, false},
    {"yn", "YyNn", false, false},
    {"F", kDecimal, false, true},
    {"f", kDecimal, false, true},
    {"X", {}, true, false},
    {"x", {}, false, false},
    {"", {}, false, false},
}};

// An unknown class accepts what "x" accepts.
const InputClass& inputClassOf(std::string_view name) {
  for (const InputClass& c : kInputClasses) {
    if (c.name == name) return c;
  }
  return kInputClasses[13];
}

// The cursor runs from its first scan line to line 7 of the cell: from
// line 6 on it is an underline, from higher up a block.
platform::CursorShape shapeFrom(int firstScanLine) {
  return firstScanLine >= 6 ? platform::CursorShape::Underline : platform::CursorShape::Block;
}

class FieldEditor {
 public:
  FieldEditor(Toolkit& tk, int row, int col, int maxLen, const InputClass& cls, char fill, int editAttr)
      : tk_(tk),
        row_(row),
        col_(col),
        maxLen_(std::max(maxLen, 0)),
        class_(cls),
        fill_(fill),
        editAttr_(editAttr) {}

  std::string text;
  int p = 1;  // the cursor's place in the text, 1 .. length + 1
  bool insert = false;

  void paintInitial() {
    if (text.empty()) {
      FastPrint(tk_, std::string(static_cast<std::size_t>(maxLen_), fill_), row_, col_, editAttr_);
    } else {
      FastPrint(tk_, std::string(static_cast<std::size_t>(maxLen_), ' '), row_, col_, editAttr_);
      FastPrint(tk_, text, row_, col_, editAttr_);
    }
  }

  void repaint() {
    FastPrint(tk_, text, row_, col_, editAttr_);
    FastPrint(tk_, std::string(static_cast<std::size_t>(maxLen_) - text.size(), fill_), row_, col_ + length(),
              editAttr_);
  }

  // The field owns the text cursor while it edits: after every key it is
  // asked for again, visible, in the mode's shape, at p.
  void placeCursor() {
    tk_.pc.video().setCursorShape(shape_);
    tk_.console.locate(row_, col_ + p - 1);
    tk_.console.showCursor(true);
  }
  void setMode(bool insertMode, int insertCursor, int overwriteCursor) {
    insert = insertMode;
    shape_ = shapeFrom(insert ? insertCursor : overwriteCursor);
    tk_.pc.video().setCursorShape(shape_);
  }

  int length() const { return static_cast<int>(text.size()); }

  // Returns true when the key was an editing key (handled here).
  bool edit(std::uint8_t scan) {
    switch (scan) {
      case platform::key::kLeft:
        p = std::max(p - 1, 1);
        return true;
      case platform::key::kRight:
        if (p <= length()) ++p;
        return true;
      case platform::key::kHome:
        p = 1;
        return true;
      case platform::key::kEnd:
        p = std::min(length() + 1, maxLen_);
        return true;
      case platform::key::kDel:
        if (p <= length()) {
          text.erase(static_cast<std::size_t>(p - 1), 1);
          repaint();
        }
        return true;
      default:
        return false;
    }
  }

  void backspace() {
    if (text.empty() || p <= 1) return;
    text.erase(static_cast<std::size_t>(p - 2), 1);
    --p;
    repaint();
  }

  void type(char c) {
    if (!accepts(c)) return;
    const auto at = static_cast<std::size_t>(p - 1);
    if (insert) {
      if (length() >= maxLen_) return;
      text.insert(at, 1, c);
    } else if (p > length()) {
      if (p > maxLen_) return;
      text += c;
    } else {
      text[at] = c;
    }
    ++p;
    repaint();
  }

 private:
  bool accepts(char c) const {
    const auto code = static_cast<unsigned char>(c);
    // A control character would end up in a stored line of the
    // configuration and break it.
    if (code < 32 || code == 127) return false;
    if (class_.leadingMinusOnly) {
      if (c == '-' && p != 1) return false;
      if (p == 1 && !text.empty() && text.front() == '-') return false;
    }
    return class_.accepted.empty() || class_.accepted.find(c) != std::string_view::npos;
  }

  Toolkit& tk_;
  int row_, col_, maxLen_;
  const InputClass& class_;
  char fill_;
  int editAttr_;
  platform::CursorShape shape_ = platform::CursorShape::Underline;
};

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

FieldEdit GETFIELD(Toolkit& tk, const FieldEditorOptions& o, std::string_view initial) {
  const InputClass& cls = inputClassOf(o.inputClass);
  FieldEditor field(tk, o.row, o.col, o.maxLen, cls, static_cast<char>(o.fillChar), o.editAttr);
  std::string exitKey;
  MouseHide(tk, o.mouseFlag);
  forgetClicks(tk, o.mouseFlag);

  field.text = std::string(initial.substr(0, static_cast<std::size_t>(std::max(o.maxLen, 0))));
  field.paintInitial();
  field.setMode(o.startInInsert, o.insertCursor, o.overwriteCursor);
  field.p = field.insert ? field.length() + 1 : 1;
  field.placeCursor();

  for (bool editing = true; editing;) {
    MouseShow(tk, o.mouseFlag);
    platform::Key key;
    for (;;) {
      if (tk.pc.keyboard().altHeld()) {
        editing = false;
        break;
      }
      const MouseSample mouse = lookAtMouse(tk, o.mouseFlag);
      if (mouse.leftReleases > 0) {
        exitKey = std::to_string(mouse.leftReleaseRow) + ":" + std::to_string(mouse.leftReleaseCol);
        editing = false;
        break;
      }
      key = tk.pc.readKey();  // waits for the next input, mouse reports too
      if (key) break;
    }
    MouseHide(tk, o.mouseFlag);
    if (!editing) break;

    if (key.isExtended()) {
      const std::uint8_t scan = key.scan();
      if (scan == platform::key::kIns) {
        field.setMode(!field.insert, o.insertCursor, o.overwriteCursor);
      } else if (!field.edit(scan)) {
        exitKey = std::string(1, static_cast<char>(scan));
        break;
      }
    } else {
      const char c = cls.upperCase ? upper(key.character()) : key.character();
      switch (static_cast<std::uint8_t>(c)) {
        case platform::key::kBackspace:
          field.backspace();
          break;
        case platform::key::kTab:
        case platform::key::kEnter:
        case platform::key::kEscape:
          exitKey = std::string(1, c);
          editing = false;
          break;
        default:
          field.type(c);
          break;
      }
    }
    field.placeCursor();
  }

  FastPrint(tk, field.text, o.row, o.col, o.doneAttr);
  FastPrint(tk, std::string(static_cast<std::size_t>(std::max(o.maxLen, 0)) - field.text.size(), ' '), o.row,
            o.col + field.length(), o.editAttr);
  tk.console.showCursor(false);
  MouseShow(tk, o.mouseFlag);
  return {field.text, exitKey};
}

}  // namespace ui
