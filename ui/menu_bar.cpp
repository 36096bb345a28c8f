#include "ui/menu_bar.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "ui/list_items.h"
#include "mouse_look.h"
#include "ui/primitives.h"
#include "ui/video_cells.h"

namespace ui {
namespace {

constexpr std::size_t kMaxTitles = 20;
constexpr std::size_t kEngineSaveWords = 2001;
// A pull-down ends in column 78 at the latest, so its two shadow columns
// stay on the screen.
constexpr int kLastBoxColumn = 78;
constexpr char kMark = '\x07';
constexpr char kRuleLeft = '\xC3', kRule = '\xC4', kRuleRight = '\xB4';

struct Title {
  int start;  // screen column of the first letter
  std::string_view text;
  // The highlight covers the title and the blank on each side.
  int highlightWidth() const { return static_cast<int>(text.size()) + 2; }
  bool covers(int col) const { return col >= start - 1 && col <= start + highlightWidth() - 2; }
};

// A title begins at a non-blank that follows a blank, so a title in the
// first character of the bar is not one.
std::vector<Title> findTitles(std::string_view bar, int barCol) {
  std::vector<Title> titles;
  for (std::size_t i = 1; i < bar.size() && titles.size() < kMaxTitles; ++i) {
    if (bar[i - 1] != ' ' || bar[i] == ' ') continue;
    const std::size_t end = bar.find(' ', i);
    titles.push_back(
        {barCol + static_cast<int>(i), bar.substr(i, end == std::string_view::npos ? end : end - i)});
  }
  return titles;
}

std::string stripped(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// width blanks with the stripped text from the second character on.
std::string padded(std::string_view text, int width) {
  if (width < 1) return {};
  std::string line(static_cast<std::size_t>(width), ' ');
  const std::string body = stripped(text).substr(0, static_cast<std::size_t>(width - 1));
  line.replace(1, body.size(), body);
  return line;
}

// An attribute's background with the hot-letter foreground.
int hotLetterAttr(int attr, int hotAttr) { return (attr & 0xF0) | (hotAttr & 0x0F); }

bool sameLetter(char a, char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

struct Colours {
  int menu, hot, highlight, disabled;
};

class Engine {
 public:
  Engine(Toolkit& tk, std::string_view bar, int barRow, int barCol, Colours colours, MenuArrays& menus,
         int mouseFlag, int shadow)
      : tk_(tk),
        bar_(bar),
        barRow_(barRow),
        barCol_(barCol),
        c_(colours),
        menus_(menus),
        mouseFlag_(mouseFlag),
        shadow_(shadow),
        titles_(findTitles(bar, barCol)) {}

  bool hasTitles() const { return !titles_.empty(); }

  // Runs to the end; returns the item chosen (0 for none).
  int run(int startTitle, bool flash) {
    forgetClicks(tk_, mouseFlag_);
    // A press that asked for the bar is still held: it opens the title under
    // the pointer in the first pass.
    const MouseSample pending = lookAtMouse(tk_, mouseFlag_);
    MouseHide(tk_, mouseFlag_);
    FastPrint(tk_, bar_, barRow_, barCol_, c_.menu);
    prepareItems();
    current_ = wrapTitle(startTitle);
    if (pending.buttons == 0) {
      drawTitleHighlight();
      drawBarHotLetters(true);
    }
    MouseShow(tk_, mouseFlag_);

    const MouseSample* first = &pending;
    while (!ended_) {
      tk_.pc.keyboard().clearAltFlag();            // a letter typed with Alt arrives as a plain letter
      const platform::Key key = tk_.pc.readKey();  // the pass's one wait
      const MouseSample mouse = first != nullptr ? *first : lookAtMouse(tk_, mouseFlag_);
      first = nullptr;
      handleMouse(mouse);
      if (!ended_ && key) handleKey(key);
    }
    return finish(flash);
  }

  int currentTitle() const { return current_; }
  bool escaped() const { return escaped_; }

 private:
  // --- the arrays of the open menu ---
  int count(int m) const { return m >= 1 && m <= static_cast<int>(titles_.size()) ? menus_.itemsOf(m) : 0; }
  int width(int m) const {
    return m >= 1 && m <= MenuArrays::kMenus ? menus_.menuWidth[static_cast<std::size_t>(m)] : 0;
  }
  std::string& text(int j) { return menus_.itemText[menu()][static_cast<std::size_t>(j)]; }
  int& state(int j) { return menus_.itemState[menu()][static_cast<std::size_t>(j)]; }
  bool enabled(int j) const { return menus_.itemEnabled[menu()][static_cast<std::size_t>(j)] == 1; }
  int hot(int j) const { return menus_.itemHotPosition[menu()][static_cast<std::size_t>(j)]; }
  bool separator(int j) const { return separators_[menu()][static_cast<std::size_t>(j)]; }
  std::size_t menu() const { return static_cast<std::size_t>(current_); }
  int barHot(int k) const {
    return k <= MenuArrays::kMenus ? menus_.barHotPosition[static_cast<std::size_t>(k)] : 1;
  }
  const Title& title(int k) const { return titles_[static_cast<std::size_t>(k - 1)]; }
  int titleCount() const { return static_cast<int>(titles_.size()); }

  int wrapTitle(int k) const {
    if (k < 1) return titleCount();
    if (k > titleCount()) return 1;
    return k;
  }

  // Separators become enabled commands without hot letter; every text is
  // padded to its menu's width for the run.
  void prepareItems() {
    for (std::size_t m = 1; m <= MenuArrays::kMenus; ++m) {
      for (std::size_t j = 1; j <= static_cast<std::size_t>(menus_.itemsOf(static_cast<int>(m))); ++j) {
        std::string& t = menus_.itemText[m][j];
        separators_[m][j] = stripped(t) == kSeparatorText;
        if (separators_[m][j]) {
          menus_.itemHotPosition[m][j] = 0;
          menus_.itemState[m][j] = kCommand;
          menus_.itemEnabled[m][j] = 1;
        }
        t = padded(t, menus_.menuWidth[m]);
      }
    }
  }

  // --- drawing ---
  void drawTitleHighlight() {
    if (shownTitle_ != 0 && shownTitle_ != current_) writeTitle(shownTitle_, c_.menu);
    writeTitle(current_, c_.highlight);
    shownTitle_ = current_;
  }

  void writeTitle(int k, int attr) {
    const Title& t = title(k);
    const auto from = static_cast<std::size_t>(t.start - barCol_ - 1);
    FastPrint(tk_, bar_.substr(from, static_cast<std::size_t>(t.highlightWidth())), barRow_, t.start - 1,
              attr);
  }

  // Coloured: the hot letters stand out; plain: they take the title colours.
  void drawBarHotLetters(bool coloured) {
    PointerHidden hidden(tk_);
    for (int k = 1; k <= titleCount(); ++k) {
      const int attr = k == current_ ? c_.highlight : c_.menu;
      const int col = title(k).start + barHot(k) - 1;
      writeAttr(tk_.pc.video(), cellIndex(barRow_, col),
                static_cast<std::uint8_t>(coloured ? hotLetterAttr(attr, c_.hot) : attr));
    }
  }

  void drawPulldown() {
    removePulldown();
    const int n = count(current_);
    const int w = width(current_);
    top_ = barRow_ + 1;
    left_ = title(current_).start - 1;
    right_ = left_ + w + 1;
    if (right_ > kLastBoxColumn) {
      left_ -= right_ - kLastBoxColumn;
      right_ = kLastBoxColumn;
    }
    shownItem_ = 0;
    if (n == 0) return;
    SaveAndDrawBox(tk_, "", 1, top_, left_, top_ + n + 1, right_, c_.menu, Frame::Single, shadow_, area_);
    for (int j = 1; j <= n; ++j) drawItem(j, itemAttr(j));
    drawItemHotLetters();
  }

  void removePulldown() {
    if (area_.empty()) return;
    RestoreRegion(tk_, area_);
  }

  int itemAttr(int j) const { return enabled(j) ? c_.menu : c_.disabled; }
  int itemRow(int j) const { return top_ + j; }

  // What item j shows: its padded text with the mark in front when on.
  std::string shownText(int j) {
    std::string shown = text(j);
    if (state(j) > 0 && !shown.empty()) shown[0] = kMark;
    return shown;
  }

  void drawItem(int j, int attr) {
    if (separator(j)) {
      const std::string rule =
          kRuleLeft + std::string(static_cast<std::size_t>(width(current_)), kRule) + kRuleRight;
      FastPrint(tk_, rule, itemRow(j), left_, c_.menu);
      return;
    }
    FastPrint(tk_, shownText(j), itemRow(j), left_ + 1, attr);
  }

  void drawItemHotLetters() {
    PointerHidden hidden(tk_);
    for (int j = 1; j <= count(current_); ++j) {
      if (!enabled(j) || hot(j) <= 0 || separator(j)) continue;
      const int attr = j == currentItem_ ? c_.highlight : c_.menu;
      writeAttr(tk_.pc.video(), cellIndex(itemRow(j), left_ + 1 + hot(j)),
                static_cast<std::uint8_t>(hotLetterAttr(attr, c_.hot)));
    }
  }

  // Moves the highlight to the current item (wrapped into the menu).
  void highlightItem() {
    const int n = count(current_);
    if (n == 0) return;
    if (currentItem_ > n) currentItem_ = 1;
    if (currentItem_ < 1) currentItem_ = n;
    if (shownItem_ != 0 && shownItem_ != currentItem_ && !separator(shownItem_)) {
      drawItem(shownItem_, itemAttr(shownItem_));
    }
    if (!separator(currentItem_)) drawItem(currentItem_, c_.highlight);
    shownItem_ = currentItem_;
    drawItemHotLetters();
  }

  void unhighlightItem() {
    if (shownItem_ != 0 && !separator(shownItem_)) drawItem(shownItem_, itemAttr(shownItem_));
    shownItem_ = 0;
    currentItem_ = 0;
    drawItemHotLetters();
  }

  // Opens the current title's menu (or a title without items, which shows
  // no box); opened from the keyboard, item 1 is highlighted.
  void openMenu(bool highlightFirst) {
    menuOpen_ = true;
    drawTitleHighlight();
    drawBarHotLetters(false);
    currentItem_ = 0;
    drawPulldown();
    if (highlightFirst) {
      currentItem_ = 1;
      highlightItem();
    }
  }

  // --- the mouse ---
  bool onItemRow(int row, int col) const {
    const int n = menuOpen_ ? count(current_) : 0;
    return n > 0 && row >= barRow_ + 2 && row <= barRow_ + 1 + n && col >= left_ && col <= right_;
  }

  int titleAt(int row, int col) const {
    if (row != barRow_) return 0;
    for (int k = 1; k <= titleCount(); ++k) {
      if (title(k).covers(col)) return k;
    }
    return 0;
  }

  void handleMouse(const MouseSample& m) {
    if (m.buttons == kRightButton || m.rightReleases > 0) return cancel();
    if (m.leftPresses > 0 && !m.leftDown()) {
      // Pressed and released between two looks: the press first, where it
      // happened, then the release.
      leftHeld(m.leftPressRow, m.leftPressCol, false);
      if (!ended_ && m.leftReleases > 0) leftReleased(m.leftReleaseRow, m.leftReleaseCol);
      return;
    }
    if (m.leftAlone()) return leftHeld(m.row, m.col, m.leftReleases > 0);
    if (m.leftReleases > 0) leftReleased(m.leftReleaseRow, m.leftReleaseCol);
  }

  void leftHeld(int row, int col, bool releaseCounted) {
    if (const int k = titleAt(row, col)) {
      if (!menuOpen_ || k != current_) {
        current_ = k;
        openMenu(false);
        pressOpened_ = true;
      } else if (currentItem_ != 0) {
        unhighlightItem();
      }
      return;
    }
    if (onItemRow(row, col)) {
      const int j = row - barRow_ - 1;
      if (j != currentItem_) {
        currentItem_ = j;
        highlightItem();
      }
      return;
    }
    if (row == barRow_ + 1) return;
    if (menuOpen_ && releaseCounted) cancel();
  }

  void leftReleased(int row, int col) {
    const bool pressOpened = pressOpened_;
    pressOpened_ = false;
    if (pressOpened && row == barRow_) {
      if (count(current_) == 0) return end();
      currentItem_ = 1;
      highlightItem();
    } else if (onItemRow(row, col)) {
      chooseItemAt(row);
    } else if (menuOpen_ || pressOpened) {
      cancel();
    }
    if (!ended_) waitForButtonsUp(tk_, mouseFlag_);
  }

  // A disabled item only takes the highlight; a separator counts as
  // enabled, and choosing it ends the engine with nothing chosen.
  void chooseItemAt(int row) {
    const int j = row - barRow_ - 1;
    if (j != currentItem_) {
      currentItem_ = j;
      highlightItem();
    }
    if (enabled(j)) end();
  }

  // --- the keyboard ---
  void handleKey(platform::Key key) {
    if (key.isExtended()) return handleExtended(key.scan());
    const char c = key.character();
    if (c == static_cast<char>(platform::key::kEnter)) return enter();
    if (c == static_cast<char>(platform::key::kEscape)) {
      if (menuOpen_) {
        removePulldown();
        drawTitleHighlight();
      }
      return cancel();
    }
    if (!menuOpen_) return openByHotLetter(c);
    chooseByHotLetter(c);
  }

  void enter() {
    const int n = count(current_);
    if (menuOpen_ && n > 0 && currentItem_ >= 1 && currentItem_ <= n && !enabled(currentItem_)) return;
    if (menuOpen_ || n == 0) return end();
    openMenu(true);
  }

  void handleExtended(std::uint8_t scan) {
    if (scan == platform::key::kRight || scan == platform::key::kLeft) {
      current_ = wrapTitle(current_ + (scan == platform::key::kRight ? 1 : -1));
      drawTitleHighlight();
      if (!menuOpen_) return drawBarHotLetters(true);
      currentItem_ = 1;
      if (count(current_) == 0) return removePulldown();
      drawPulldown();
      highlightItem();
      return;
    }
    if ((scan == platform::key::kDown || scan == platform::key::kUp) && menuOpen_ && count(current_) > 0) {
      const int step = scan == platform::key::kDown ? 1 : -1;
      currentItem_ = wrapItem(currentItem_ + step);
      if (separator(currentItem_)) currentItem_ = wrapItem(currentItem_ + step);
      highlightItem();
    }
  }

  int wrapItem(int j) const {
    const int n = count(current_);
    if (j > n) return 1;
    if (j < 1) return n;
    return j;
  }

  void openByHotLetter(char c) {
    for (int k = 1; k <= titleCount(); ++k) {
      const int h = barHot(k);
      const std::string_view t = title(k).text;
      if (h < 1 || h > static_cast<int>(t.size()) || !sameLetter(t[static_cast<std::size_t>(h - 1)], c))
        continue;
      current_ = k;
      if (count(k) == 0) {
        drawTitleHighlight();
        return end();
      }
      openMenu(true);
      return;
    }
  }

  void chooseByHotLetter(char c) {
    for (int j = 1; j <= count(current_); ++j) {
      if (!enabled(j) || separator(j) || hot(j) <= 0) continue;
      const std::string& t = text(j);  // padded: the stripped text starts at index 1
      const auto at = static_cast<std::size_t>(hot(j));
      if (at >= t.size() || !sameLetter(t[at], c)) continue;
      currentItem_ = j;
      highlightItem();
      return end();
    }
  }

  // --- the end ---
  void end() { ended_ = true; }
  void cancel() {
    removePulldown();
    escaped_ = true;
    ended_ = true;
  }

  int finish(bool flash) {
    const int n = count(current_);
    int chosen = currentItem_;
    if (chosen < 1 || chosen > n || escaped_ || separator(chosen)) chosen = 0;
    if (chosen > 0 && flash) {
      const std::string shown = shownText(chosen);
      flashChoice(tk_, shown, itemRow(chosen), left_ + 1, c_.highlight, c_.menu, mouseFlag_);
      FastPrint(tk_, shown, itemRow(chosen), left_ + 1, c_.highlight);
    }
    if (chosen > 0) switchStates(chosen);
    removePulldown();
    MouseShow(tk_, mouseFlag_);
    for (std::size_t m = 1; m <= MenuArrays::kMenus; ++m) {
      for (std::size_t j = 1; j <= static_cast<std::size_t>(menus_.itemsOf(static_cast<int>(m))); ++j) {
        menus_.itemText[m][j] = stripped(menus_.itemText[m][j]);
      }
    }
    waitForButtonsUp(tk_, mouseFlag_);
    forgetClicks(tk_, mouseFlag_);
    return chosen;
  }

  // A radio item chosen unselected takes the mark from the others of its
  // menu; a check item switches; a selected radio item stays selected.
  void switchStates(int chosen) {
    if (state(chosen) == kRadioOff) {
      for (int j = 1; j <= count(current_); ++j) {
        if (j != chosen && state(j) > 0) state(j) = -state(j);
      }
    }
    if (state(chosen) != kRadioOn) state(chosen) = -state(chosen);
  }

  Toolkit& tk_;
  std::string_view bar_;
  int barRow_, barCol_;
  Colours c_;
  MenuArrays& menus_;
  int mouseFlag_, shadow_;
  std::vector<Title> titles_;
  MenuArrays::PerItem<bool> separators_{};
  SaveArea area_{kEngineSaveWords};

  int current_ = 1;     // the current title
  int shownTitle_ = 0;  // the title drawn highlighted, 0 for none
  bool menuOpen_ = false;
  int currentItem_ = 0;
  int shownItem_ = 0;                   // the item drawn highlighted, 0 for none
  int top_ = 0, left_ = 0, right_ = 0;  // the pull-down's frame
  bool pressOpened_ = false;            // the press-opened mark
  bool escaped_ = false;
  bool ended_ = false;
};

}  // namespace

Choice PULLDOWN(Toolkit& tk, std::string_view barText, MenuArrays& menus, const MenuBarOptions& o) {
  Engine engine(tk, barText, o.barRow, o.barCol, {o.menuAttr, o.hotAttr, o.highlightAttr, o.disabledAttr},
                menus, o.mouseFlag, o.shadow);
  if (!engine.hasTitles()) return {};
  const int item = engine.run(o.startTitle, o.flashChoice);
  return {engine.currentTitle(), item, engine.escaped()};
}

}  // namespace ui
