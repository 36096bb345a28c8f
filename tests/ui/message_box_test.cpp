#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "golden_screen.h"
#include "menu_bench.h"
#include "platform/keyboard.h"
#include "ui/dialogs.h"

namespace ui::test {
namespace {

namespace key = platform::key;

// Lines of 35 characters at top 8, left 20: columns 20 to 56, rows 8 to 13;
// " <CONTINUE> " on row 12 from column 32 (the centre 38 less 6).
constexpr int kTop = 8, kLeft = 20, kRight = 56, kBottom = 13, kButtonRow = 12, kButtonCol = 32;
const std::string kLine1 = "    The file was sent to the board.";
const std::string kLine2 = "        Returning to terminal      ";

void run(MenuBench& b) {
  OKBOX(b.tk, kTop, kLeft, 0x71, 0x0F, 0x7F, 3, kLine1, kLine2, " <CONTINUE> ", 4, b.mouseFlag);
}

TEST(Okbox, EndsOnEnterEscHotLetterOrAClickOnTheButton) {
  struct Case {
    const char* name;
    bool mouse;
    std::function<void(MenuBench&)> script;
    bool ends;
  };
  const Case cases[] = {
      {"Enter", false, [](MenuBench& b) { b.key("\r"); }, true},
      {"Esc", false, [](MenuBench& b) { b.key("\x1B"); }, true},
      {"the hot letter", false, [](MenuBench& b) { b.key("c"); }, true},
      {"the hot letter in upper case", false, [](MenuBench& b) { b.key("C"); }, true},
      {"other keys", false,
       [](MenuBench& b) {
         b.key("xo ");
         b.scan(key::kDown);
       },
       false},
      {"a click on the label", true, [](MenuBench& b) { b.click(kButtonRow, kButtonCol + 11); }, true},
      {"a click on the button row outside the label", true,
       [](MenuBench& b) {
         b.click(kButtonRow, kButtonCol - 1);
         b.click(kButtonRow, kButtonCol + 12);
       },
       false},
      {"a click on another row", true, [](MenuBench& b) { b.click(kButtonRow - 1, kButtonCol + 3); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuBench b(c.mouse);
    b.settle();
    c.script(b);
    EXPECT_EQ(completes([&] { run(b); }), c.ends);
  }
}

TEST(Okbox, KeysTypedBeforeTheBoxAreDiscarded) {
  MenuBench b(false);
  b.pc.keyboard().pushAscii('\r');
  b.key("c");
  ASSERT_TRUE(completes([&] { run(b); }));
  EXPECT_FALSE(b.pc.keyboard().waiting());
}

TEST(Okbox, DrawsTheDoubleFrameAndRestoresTheScreen) {
  MenuBench b(false);
  const platform::VideoMemory before = b.pc.video();
  platform::VideoMemory shown;
  b.picture(shown);
  b.key("\r");
  ASSERT_TRUE(completes([&] { run(b); }));
  EXPECT_TRUE(matchesGoldenScreen(shown, "okbox_continue"));
  EXPECT_EQ(shown.at(kTop, kLeft).ch, 0xC9);
  EXPECT_EQ(shown.at(kBottom, kRight).ch, 0xBC);
  EXPECT_EQ(shown.at(kTop + 3, kLeft).ch, 0xC7);
  EXPECT_EQ(shown.at(kTop + 3, kRight).ch, 0xB6);
  EXPECT_EQ(cells(shown, kButtonRow, kButtonCol, 12), " <CONTINUE> ");
  EXPECT_EQ(shown.at(kButtonRow, kButtonCol + 2).attr, 0x7F) << "the hot letter";
  EXPECT_EQ(b.pc.video().text(), before.text());
  EXPECT_EQ(b.pc.video().attributeMap(), before.attributeMap());
}

}  // namespace
}  // namespace ui::test
