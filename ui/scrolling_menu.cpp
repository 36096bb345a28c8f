#include "ui/scrolling_menu.h"

#include <algorithm>

#include "platform/keyboard.h"
#include "ui/list_items.h"
#include "mouse_sample.h"
#include "ui/primitives.h"
#include "scroll_bar.h"

namespace ui {
namespace {

constexpr char kDoubleLine = '\xCD';

class ScrollMenu {
 public:
  ScrollMenu(Toolkit& tk, int top, int left, int rows, int width, int count, std::vector<std::string>& items,
             int normalAttr, int highlightAttr, int mouseFlag)
      : tk_(tk), top_(top), left_(left), rows_(rows), count_(count), bottom_(top + rows + 3),
        right_(left + width - 1), items_(items), normal_(normalAttr), highlight_(highlightAttr),
        mouseFlag_(mouseFlag), withBar_(count > rows && mouseFlag == 1),
        bar_{right_, top + 3, bottom_ - 1}, last_(rows) {}

  void draw(const std::string& title, int titleAttr, int width, int shadow, SaveArea& area) {
    drawListBox(tk_, {top_, left_, bottom_, width, Frame::DoubleHorizontal, normal_}, title, titleAttr,
                shadow, area, mouseFlag_);
    drawWindow();
    MouseShow(tk_, mouseFlag_);
  }

  // Runs until Enter or a cancel; returns the item chosen or 0.
  int run() {
    ScrollBarHold hold(false);
    for (;;) {
      const platform::Key key = tk_.pc.readKey();
      const MouseSample mouse = sampleMouse(tk_, mouseFlag_, withBar_);
      if (mouse.rightReleases > 0) return 0;
      if (mouse.leftReleases > 0 && inItemArea(mouse.leftReleaseRow, mouse.leftReleaseCol)) {
        current_ = first_ + mouse.leftReleaseRow - top_ - 3;
        drawWindow();
        return current_;
      }
      if (withBar_) scrollBarPass(hold.step(bar_, mouse, tk_.pc.secondsSinceMidnight()));
      if (mouse.leftDown() && inItemArea(mouse.row, mouse.col)) {
        current_ = first_ + mouse.row - top_ - 3;
        drawWindow();
      }
      if (key == platform::Key::character('\r')) {
        drawWindow();
        return current_;
      }
      if (key == platform::Key::character('\x1B')) return 0;
      if (key.isExtended()) extendedKey(key.scan());
    }
  }

  int currentRow() const { return top_ + 3 + current_ - first_; }
  int itemCol() const { return left_ + 1; }

 private:
  bool inItemArea(int row, int col) const {
    return row >= top_ + 3 && row <= bottom_ - 1 && col >= left_ + 1 && col <= right_ - 1;
  }

  void scrollBarPass(ScrollBarHold::Hit hit) {
    if (hit.row == bar_.upRow) {
      if (current_ > 1) lineUp();
    } else if (hit.row == bar_.downRow) {
      if (current_ < count_) lineDown();
    } else if (hit.fresh && bar_.onTrack(hit.row) && bar_.trackSpan() > 0) {
      const int target = roundHalfEven(static_cast<double>(hit.row - top_ - 4) * count_ / bar_.trackSpan() + 1);
      jumpTo(std::min(target, count_));
    }
  }

  void extendedKey(std::uint8_t scan) {
    switch (scan) {
      case platform::key::kDown:
        if (current_ < count_) lineDown();
        break;
      case platform::key::kUp:
        if (current_ > 1) lineUp();
        break;
      case platform::key::kPgDn:
        current_ = std::min(current_ + rows_, count_);
        showFrom(first_ + rows_);
        break;
      case platform::key::kPgUp:
        current_ = std::max(current_ - rows_, 1);
        showFrom(first_ - rows_);
        break;
      case platform::key::kHome:
        current_ = 1;
        showFrom(1);
        break;
      case platform::key::kEnd:
        current_ = count_;
        showFrom(count_ - rows_ + 1);
        break;
      default:
        break;
    }
  }

  void lineDown() {
    ++current_;
    if (current_ > last_) showFrom(first_ + 1);
    drawWindow();
  }
  void lineUp() {
    --current_;
    if (current_ < first_) showFrom(first_ - 1);
    drawWindow();
  }
  void jumpTo(int target) {
    target = std::max(target, 1);
    if (target == current_) return;
    current_ = target;
    showFrom(target);
  }

  // Moves the window to start at `first`, kept inside the list, and redraws.
  void showFrom(int first) {
    first_ = std::clamp(first, 1, count_ - rows_ + 1);
    last_ = first_ + rows_ - 1;
    drawWindow();
  }

  void drawWindow() {
    MouseHide(tk_, mouseFlag_);
    for (int k = first_; k <= last_; ++k)
      FastPrint(tk_, items_[k - 1], top_ + 3 + k - first_, left_ + 1, k == current_ ? highlight_ : normal_);
    if (withBar_) {
      drawScrollBar(tk_, bar_, top_ + 4 + roundHalfEven(static_cast<double>(current_) * bar_.trackSpan() / count_),
                    normal_);
    } else if (mouseFlag_ != 1) {
      const int markCol = roundHalfEven(left_ + (right_ - left_) / 2.0 - 1);
      drawHiddenMark(tk_, top_ + 2, markCol, first_ > 1, kMoreAbove, kDoubleLine, normal_);
      drawHiddenMark(tk_, bottom_, markCol, last_ < count_, kMoreBelow, kDoubleLine, normal_);
    }
    MouseShow(tk_, mouseFlag_);
  }

  Toolkit& tk_;
  int top_, left_, rows_, count_, bottom_, right_;
  std::vector<std::string>& items_;
  int normal_, highlight_, mouseFlag_;
  bool withBar_;
  ScrollBar bar_;
  int current_ = 1;
  int first_ = 1;
  int last_;
};

}  // namespace

void SCRLMENU(Toolkit& tk, std::string& title, int top, int left, int& rows, int width, int count,
              std::vector<std::string>& items, int normalAttr, int highlightAttr, int titleAttr, int shadow,
              int mouseFlag, int& choice) {
  const bool flash = choice < 0;
  choice = 0;
  count = usableCount(items, count);
  if (rows > count) rows = count;
  if (count == 0 || rows < 1) return;

  ListRun list(tk, items, count, width, title, mouseFlag, true);
  ScrollMenu menu(tk, top, left, rows, width, count, items, normalAttr, highlightAttr, mouseFlag);
  menu.draw(title, titleAttr, width, shadow, list.area());
  choice = menu.run();
  list.end(choice, flash, menu.currentRow(), menu.itemCol(), highlightAttr, normalAttr);
}

}  // namespace ui
