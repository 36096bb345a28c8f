#include "ui/side_menu.h"

#include <algorithm>
#include <cctype>

#include "platform/keyboard.h"
#include "mouse_sample.h"
#include "ui/primitives.h"

namespace ui {
namespace {

constexpr int kCentredTitle = 2;
constexpr char kUpperHalfBlock = '\xDF';
constexpr char kLowerHalfBlock = '\xDC';
constexpr char kLeftMark = '\x10';   // ►
constexpr char kRightMark = '\x11';  // ◄

class SideMenu {
 public:
  SideMenu(Toolkit& tk, int top, int left, int right, const std::vector<std::string>& items, int count,
           const std::vector<int>& hotPositions, int boxAttr, int buttonAttr, int highlightColour, int hotAttr,
           int mouseFlag)
      : tk_(tk), top_(top), left_(left), right_(right), items_(items), count_(count), hot_(hotPositions),
        boxAttr_(boxAttr), buttonAttr_(buttonAttr), selectedAttr_((buttonAttr & 0xF0) | (highlightColour & 0x0F)),
        hotAttr_(hotAttr), mouseFlag_(mouseFlag) {
    for (int i = 0; i < count_; ++i) width_ = std::max(width_, static_cast<int>(items_[i].size()) + 2);
  }

  void drawButtons() {
    const bool raised = (buttonAttr_ & 0xF0) != 0;  // not on a black background
    const int castAttr = boxAttr_ & 0xF0;             // black on the box's background
    for (int i = 1; i <= count_; ++i) {
      const int row = rowOf(i);
      FastPrint(tk_, std::string(static_cast<std::size_t>(width_), ' '), row, left_ + 2, buttonAttr_);
      FastPrint(tk_, " " + items_[i - 1], row, left_ + 2, buttonAttr_);
      if (raised) {
        FastPrint(tk_, " " + std::string(static_cast<std::size_t>(width_), kUpperHalfBlock), row + 1, left_ + 1,
                  castAttr);
        FastPrint(tk_, std::string(1, kLowerHalfBlock), row, left_ + 2 + width_, castAttr);
      }
      colourHotLetter(i, hotAttr_);
    }
  }

  // Runs until a choice or Esc; returns the button chosen or 0.
  int run(int start) {
    current_ = start >= 1 && start <= count_ ? start : 1;
    select(current_);
    MouseShow(tk_, mouseFlag_);
    for (;;) {
      const platform::Key key = tk_.pc.readKey();
      const MouseSample mouse = sampleMouse(tk_, mouseFlag_, false);
      if (mouse.leftReleases > 0) {
        if (const int i = buttonAt(mouse.leftReleaseRow, mouse.leftReleaseCol); i > 0) {
          select(i);
          return choose();
        }
      }
      if (mouse.leftDown()) {
        if (const int i = buttonAt(mouse.row, mouse.col); i > 0) select(i);
      }
      if (!key) continue;
      if (key.code() == 0) {  // an extended key, or a 0 alone: no letter
        if (key.scan() == platform::key::kDown) select(current_ == count_ ? 1 : current_ + 1);
        if (key.scan() == platform::key::kUp) select(current_ == 1 ? count_ : current_ - 1);
      } else if (key == platform::Key::character('\r')) {
        return choose();
      } else if (key == platform::Key::character('\x1B')) {
        MouseHide(tk_, mouseFlag_);
        for (int i = 1; i <= count_; ++i) writeButton(i, false);
        MouseShow(tk_, mouseFlag_);
        return 0;
      } else if (const int i = buttonWithHotLetter(key.character()); i > 0) {
        select(i);
        return choose();
      }
    }
  }

 private:
  int rowOf(int i) const { return top_ + 2 * i; }

  // The button on that row, strictly between the box's side columns; 0 if none.
  int buttonAt(int row, int col) const {
    if (col <= left_ || col >= right_ || row <= top_ || (row - top_) % 2 != 0) return 0;
    const int i = (row - top_) / 2;
    return i <= count_ ? i : 0;
  }

  int hotPosition(int i) const {
    const int position = i <= static_cast<int>(hot_.size()) ? hot_[i - 1] : 0;
    return position >= 1 && position <= static_cast<int>(items_[i - 1].size()) ? position : 0;
  }

  int buttonWithHotLetter(char typed) const {
    const int upper = std::toupper(static_cast<unsigned char>(typed));
    for (int i = 1; i <= count_; ++i) {
      const int position = hotPosition(i);
      if (position > 0 && std::toupper(static_cast<unsigned char>(items_[i - 1][position - 1])) == upper) return i;
    }
    return 0;
  }

  void colourHotLetter(int i, int attr) {
    if (const int position = hotPosition(i); position > 0)
      FastPrint(tk_, std::string(1, items_[i - 1][position - 1]), rowOf(i), left_ + 2 + position, attr);
  }

  // A button plain (blank ends) or selected (► and ◄ in the selection colours).
  void writeButton(int i, bool selected) {
    const int attr = selected ? selectedAttr_ : buttonAttr_;
    FastPrint(tk_, std::string(1, selected ? kLeftMark : ' ') + items_[i - 1], rowOf(i), left_ + 2, attr);
    FastPrint(tk_, std::string(1, selected ? kRightMark : ' '), rowOf(i), left_ + width_ + 1, attr);
  }

  void select(int i) {
    MouseHide(tk_, mouseFlag_);
    if (previous_ > 0 && previous_ != i) {
      writeButton(previous_, false);
      colourHotLetter(previous_, hotAttr_);
    }
    writeButton(i, true);
    colourHotLetter(i, hotAttr_);
    MouseShow(tk_, mouseFlag_);
    current_ = previous_ = i;
  }

  // The chosen button stays selected; every hot letter loses its colour.
  int choose() {
    MouseHide(tk_, mouseFlag_);
    for (int i = 1; i <= count_; ++i) writeButton(i, i == current_);
    MouseShow(tk_, mouseFlag_);
    return current_;
  }

  Toolkit& tk_;
  int top_, left_, right_;
  const std::vector<std::string>& items_;
  int count_;
  const std::vector<int>& hot_;
  int boxAttr_, buttonAttr_, selectedAttr_, hotAttr_, mouseFlag_;
  int width_ = 2;
  int current_ = 1;
  int previous_ = 0;
};

}  // namespace

int SIDEMENU(Toolkit& tk, const SideMenuOptions& o, const std::vector<std::string>& items,
             const std::vector<int>& hotPositions) {
  const int count = static_cast<int>(items.size());
  if (count == 0) return 0;
  clearMouseCounts(tk, o.mouseFlag, false);
  MouseHide(tk, o.mouseFlag);
  if (o.drawBox) {
    DrawBox(tk, o.title, kCentredTitle, o.top, o.left, o.bottom, o.right, o.boxAttr, Frame::Single, o.shadow);
  }
  SideMenu menu(tk, o.top, o.left, o.right, items, count, hotPositions, o.boxAttr, o.buttonAttr,
                o.highlightColour, o.hotAttr, o.mouseFlag);
  menu.drawButtons();
  return menu.run(o.start);
}

}  // namespace ui
