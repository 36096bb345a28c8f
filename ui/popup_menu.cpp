#include "ui/popup_menu.h"

#include "platform/keyboard.h"
#include "ui/list_items.h"
#include "mouse_sample.h"
#include "ui/primitives.h"

namespace ui {
namespace {

class PopupMenu {
 public:
  PopupMenu(Toolkit& tk, int top, int left, int count, int width, std::vector<std::string>& items,
            int normalAttr, int highlightAttr, int mouseFlag)
      : tk_(tk), top_(top), left_(left), count_(count), bottom_(top + count + 3), right_(left + width - 1),
        items_(items), normal_(normalAttr), highlight_(highlightAttr), mouseFlag_(mouseFlag) {}

  void draw(const std::string& title, int titleAttr, int width, int shadow, SaveArea& area) {
    drawListBox(tk_, {top_, left_, bottom_, width, Frame::Single, normal_}, title, titleAttr, shadow, area,
                mouseFlag_);
    for (int k = 1; k <= count_; ++k) writeItem(k, normal_);
  }

  // Runs until Enter or a cancel; returns the item chosen or 0.
  int run(int start) {
    current_ = start >= 1 && start <= count_ ? start : 1;
    writeItem(current_, highlight_);
    shown_ = current_;
    MouseShow(tk_, mouseFlag_);
    for (;;) {
      const platform::Key key = tk_.pc.readKey();
      const MouseSample mouse = sampleMouse(tk_, mouseFlag_, false);
      if (mouse.rightDown() || mouse.rightReleases > 0) return 0;
      if (mouse.leftDown() && inItemArea(mouse.row, mouse.col)) moveTo(mouse.row - top_ - 2);
      if (mouse.leftReleases > 0 && inItemArea(mouse.leftReleaseRow, mouse.leftReleaseCol)) {
        moveTo(mouse.leftReleaseRow - top_ - 2);
        return current_;
      }
      if (key == platform::Key::character('\r')) return current_;
      if (key == platform::Key::character('\x1B')) return 0;
      if (key == platform::Key::extended(platform::key::kDown)) moveTo(current_ == count_ ? 1 : current_ + 1);
      if (key == platform::Key::extended(platform::key::kUp)) moveTo(current_ == 1 ? count_ : current_ - 1);
    }
  }

  int itemRow(int k) const { return top_ + 2 + k; }
  int itemCol() const { return left_ + 1; }

 private:
  // The item rows, from the left frame to the shadow column beside the right.
  bool inItemArea(int row, int col) const {
    return row >= top_ + 3 && row <= bottom_ - 1 && col >= left_ + 1 && col <= right_ + 1;
  }

  void writeItem(int k, int attr) { FastPrint(tk_, items_[k - 1], itemRow(k), itemCol(), attr); }

  void moveTo(int k) {
    current_ = k;
    if (current_ == shown_) return;
    MouseHide(tk_, mouseFlag_);
    writeItem(shown_, normal_);
    writeItem(current_, highlight_);
    MouseShow(tk_, mouseFlag_);
    shown_ = current_;
  }

  Toolkit& tk_;
  int top_, left_, count_, bottom_, right_;
  std::vector<std::string>& items_;
  int normal_, highlight_, mouseFlag_;
  int current_ = 1;
  int shown_ = 1;  // the item drawn highlighted
};

}  // namespace

void POPUPMNU(Toolkit& tk, std::string& title, int top, int left, int count, int width,
              std::vector<std::string>& items, int normalAttr, int highlightAttr, int titleAttr, int shadow,
              int mouseFlag, int& choice, int start) {
  const bool flash = choice < 0;
  choice = 0;
  count = usableCount(items, count);
  if (count == 0) return;

  ListRun list(tk, items, count, width, title, mouseFlag, false);
  PopupMenu menu(tk, top, left, count, width, items, normalAttr, highlightAttr, mouseFlag);
  menu.draw(title, titleAttr, width, shadow, list.area());
  choice = menu.run(start);
  list.end(choice, flash, menu.itemRow(choice), menu.itemCol(), highlightAttr, normalAttr);
}

}  // namespace ui
