#include "ui/tagging_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/keyboard.h"
#include "ui/list_items.h"
#include "mouse_sample.h"
#include "ui/primitives.h"
#include "scroll_bar.h"

namespace ui {
namespace {

constexpr char kTagMark = '\x10';  // ►

enum class Outcome { Going, Confirmed, Cancelled };

class TagList {
 public:
  TagList(Toolkit& tk, int top, int left, int rows, int width, int count, std::vector<std::string>& items,
          std::vector<int>& tags, int normalAttr, int highlightAttr, int mouseFlag)
      : tk_(tk), top_(top), left_(left), rows_(rows), width_(width), count_(count), right_(left + width - 1),
        bottom_(top + rows + 5), items_(items), tags_(tags), normal_(normalAttr), highlight_(highlightAttr),
        mouseFlag_(mouseFlag), withBar_(count > rows && mouseFlag == 1), bar_{right_, top + 3, top + rows + 2},
        last_(std::min(rows, count)) {}

  void draw(std::string_view title, int titleAttr, std::string_view button, int hotPosition, int hotAttr,
            int shadow, SaveArea& area) {
    MouseHide(tk_, mouseFlag_);
    SaveAndDrawBox(tk_, "", 1, top_, left_, bottom_, right_, normal_, Frame::Single, shadow, area);
    writeRule(tk_, top_ + 2, left_, width_, '\xC6', kUpperRule, '\xB5', normal_);
    writeRule(tk_, bottom_ - 2, left_, width_, '\xC3', kLowerRule, '\xB4', normal_);
    const int titleLength = static_cast<int>(title.size());
    FastPrint(tk_, title, top_ + 1, (left_ + right_) / 2 - titleLength / 2, titleAttr);
    const int buttonCol =
        left_ + 1 + static_cast<int>(std::floor((width_ - 2) / 2.0 - static_cast<double>(button.size()) / 2.0));
    FastPrint(tk_, button, bottom_ - 1, buttonCol, normal_);
    if (hotPosition >= 1 && hotPosition <= static_cast<int>(button.size())) {
      FastPrint(tk_, button.substr(hotPosition - 1, 1), bottom_ - 1, buttonCol + hotPosition - 1, hotAttr);
      hotLetter_ = std::toupper(static_cast<unsigned char>(button[hotPosition - 1]));
    }
    MouseShow(tk_, mouseFlag_);
    update();
  }

  Outcome run() {
    ScrollBarHold hold(true);
    for (;;) {
      const platform::Key key = tk_.pc.readKey();
      const MouseSample mouse = sampleMouse(tk_, mouseFlag_, withBar_);
      Outcome outcome = mousePass(mouse, hold);
      if (outcome == Outcome::Going && key) outcome = keyPass(key);
      if (outcome != Outcome::Going) return outcome;
    }
  }

 private:
  static constexpr char kUpperRule = '\xCD';
  static constexpr char kLowerRule = '\xC4';

  bool onItemRow(int row, int col) const {
    return row >= top_ + 3 && row <= top_ + rows_ + 2 && col >= left_ + 1 && col <= right_ - 1;
  }
  bool onButtonRow(int row, int col) const { return row == bottom_ - 1 && col >= left_ + 1 && col <= right_ - 1; }
  // Inside the box, below the upper rule.
  bool inBox(int row, int col) const {
    return row >= top_ + 3 && row <= bottom_ - 1 && col >= left_ + 1 && col <= right_;
  }
  int itemAt(int row) const { return std::min(first_ + row - top_ - 3, count_); }

  Outcome mousePass(const MouseSample& mouse, ScrollBarHold& hold) {
    const int released = (mouse.leftReleases > 0 ? kLeftButton : 0) | (mouse.rightReleases > 0 ? kRightButton : 0);
    pressButtons_ |= (mouse.buttons & (kLeftButton | kRightButton)) | released;
    releasedButtons_ |= released;
    const int pressed = pressButtons_;
    // The press is over when all is up and every button of it has had its
    // release counted (a release can be counted a pass after it happened).
    if (mouse.buttons == 0 && (pressButtons_ & ~releasedButtons_) == 0) pressButtons_ = releasedButtons_ = 0;

    // A right click cancels; the right button of a both-button click does
    // not, or that click could never leave its tags standing.
    if (mouse.rightReleases > 0 && (pressed & kLeftButton) == 0) return Outcome::Cancelled;

    if (withBar_) scrollBarPass(hold.step(bar_, mouse, tk_.pc.secondsSinceMidnight()));
    if (mouse.leftAlone() && onItemRow(mouse.row, mouse.col)) {
      current_ = itemAt(mouse.row);
      update();
    }
    if (mouse.leftReleases == 0) return Outcome::Going;
    const int row = mouse.leftReleaseRow, col = mouse.leftReleaseCol;
    if (onItemRow(row, col)) {
      if (pressed == kLeftButton) {
        current_ = itemAt(row);
        toggle(current_);
      } else {
        allTags_ = allTags_ == 1 ? 0 : 1;
        for (int k = 1; k <= count_; ++k) tags_[k - 1] = allTags_;
      }
      update();
      return Outcome::Going;
    }
    if (onButtonRow(row, col)) return Outcome::Confirmed;
    if (!inBox(row, col) && (pressed & kRightButton) != 0) return Outcome::Confirmed;
    return Outcome::Going;  // on the scroll bar, the lower rule, or a lone click outside
  }

  void scrollBarPass(ScrollBarHold::Hit hit) {
    if (hit.row == 0) return;
    if (hit.row == bar_.upRow) {
      current_ -= 1;
    } else if (hit.row == bar_.downRow) {
      current_ += 1;
    } else if (bar_.trackSpan() > 0) {
      current_ = roundHalfEven(static_cast<double>(hit.row - top_ - 4) * count_ / bar_.trackSpan() + 1);
    }
    current_ = std::clamp(current_, 1, count_);
    update();
  }

  // Letters count in either case. A 0 alone, like an extended key, is no letter.
  Outcome keyPass(platform::Key key) {
    const char c = static_cast<char>(std::toupper(key.code()));
    if (c == '\0') {
      extendedKey(key.scan());
    } else if (c == '\r' || (hotLetter_ != 0 && c == hotLetter_)) {
      return Outcome::Confirmed;
    } else if (c == ' ') {
      toggle(current_);
      current_ = std::min(current_ + 1, count_);
    } else if (c == '\x1B') {
      return Outcome::Cancelled;
    } else {
      jumpToInitial(c);
    }
    update();
    return Outcome::Going;
  }

  void extendedKey(std::uint8_t scan) {
    const double fifth = count_ / 5.0;
    switch (scan) {
      case platform::key::kUp:
        current_ = std::max(current_ - 1, 1);
        break;
      case platform::key::kDown:
        current_ = std::min(current_ + 1, count_);
        break;
      case platform::key::kPgUp:
        current_ = std::max(roundHalfEven(current_ - fifth), 1);
        break;
      case platform::key::kPgDn:
        current_ = std::min(roundHalfEven(current_ + fifth), count_);
        break;
      case platform::key::kHome:
        current_ = 1;
        break;
      case platform::key::kEnd:
        current_ = count_;
        break;
      default:
        break;
    }
  }

  // The first item whose first non-blank character is `initial` becomes
  // current and the top of the window, or the window ends at the last item
  // when too few follow it. Items are compared as they are.
  void jumpToInitial(char initial) {
    for (int k = 1; k <= count_; ++k) {
      const std::string& item = items_[k - 1];
      const auto at = item.find_first_not_of(' ');
      if (at == std::string::npos || item[at] != initial) continue;
      current_ = k;
      first_ = k;
      last_ = k + rows_ - 1;
      if (last_ > count_) {
        last_ = count_;
        first_ = count_ - rows_ + 1;
      }
      return;
    }
  }

  void toggle(int k) { tags_[k - 1] = tags_[k - 1] == 1 ? 0 : 1; }

  // Brings the current item into the window and redraws the lines, the
  // thumb or the hidden-item marks.
  void update() {
    MouseHide(tk_, mouseFlag_);
    if (current_ > last_) {
      last_ = current_;
      first_ = current_ - rows_ + 1;
    }
    if (current_ < first_) {
      first_ = current_;
      last_ = current_ + rows_ - 1;
    }
    for (int k = first_; k <= last_; ++k) {
      std::string line = items_[k - 1];
      if (tags_[k - 1] == 1) line[0] = kTagMark;
      FastPrint(tk_, line, top_ + 3 + k - first_, left_ + 1, k == current_ ? highlight_ : normal_);
    }
    if (withBar_) {
      const int thumb = roundHalfEven(top_ + 4 + static_cast<double>(current_ - 1) * bar_.trackSpan() / count_);
      drawScrollBar(tk_, bar_, thumb, normal_);
    } else if (mouseFlag_ != 1) {
      const int markCol = left_ + (width_ - 1) / 2;
      drawHiddenMark(tk_, top_ + 2, markCol, first_ > 1, kMoreAbove, kUpperRule, normal_);
      drawHiddenMark(tk_, bottom_ - 2, markCol, last_ < count_, kMoreBelow, kLowerRule, normal_);
    }
    MouseShow(tk_, mouseFlag_);
  }

  Toolkit& tk_;
  int top_, left_, rows_, width_, count_, right_, bottom_;
  std::vector<std::string>& items_;
  std::vector<int>& tags_;
  int normal_, highlight_, mouseFlag_;
  bool withBar_;
  ScrollBar bar_;
  int hotLetter_ = 0;
  int current_ = 1;
  int first_ = 1;
  int last_;
  int allTags_ = 0;
  // The buttons of one press, from the first button down until all are up,
  // as seen held or counted released: a click with both buttons is one press.
  int pressButtons_ = 0;
  int releasedButtons_ = 0;
};

}  // namespace

int SCRLTAG(Toolkit& tk, const TaggingListOptions& o, std::vector<std::string>& items,
            std::vector<int>& tags) {
  const int count = static_cast<int>(items.size());
  if (count == 0) return 0;
  const int rows = std::clamp(o.rows, 1, count);
  if (static_cast<int>(tags.size()) < count) tags.resize(static_cast<std::size_t>(count), 0);

  SaveArea area(kWidgetSaveWords);
  clearMouseCounts(tk, o.mouseFlag, true);
  padItems(items, count, o.width);
  TagList list(tk, o.top, o.left, rows, o.width, count, items, tags, o.normalAttr, o.highlightAttr,
               o.mouseFlag);
  list.draw(o.title, o.titleAttr, o.button, o.hotPosition, o.hotAttr, o.shadow, area);
  const Outcome outcome = list.run();

  if (outcome == Outcome::Cancelled) std::fill(tags.begin(), tags.begin() + count, 0);
  MouseHide(tk, o.mouseFlag);
  RestoreRegion(tk, area);
  MouseShow(tk, o.mouseFlag);
  stripItems(items, count);
  return static_cast<int>(std::count(tags.begin(), tags.begin() + count, 1));
}

}  // namespace ui
