#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menu_bench.h"
#include "platform/keyboard.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace ui::test {
namespace {

TEST(KeyWait, ReturnsTheKeyOrEscForAButton) {
  struct Case {
    const char* name;
    bool mouse;
    std::function<void(MenuBench&)> script;
    std::string key;
  };
  const Case cases[] = {
      {"a letter", false, [](MenuBench& b) { b.key("q"); }, "q"},
      {"Enter", false, [](MenuBench& b) { b.key("\r"); }, "\r"},
      {"an extended key", false, [](MenuBench& b) { b.scan(platform::key::kF1); }, std::string("\0;", 2)},
      {"the left button", true, [](MenuBench& b) { b.click(5, 5); }, "\x1B"},
      {"the right button, while still held", true, [](MenuBench& b) { b.press(5, 5, 1); }, "\x1B"},
      {"a key after some time", true,
       [](MenuBench& b) {
         b.pc.pause(2.0);
         b.key("k");
       },
       "k"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuBench b(c.mouse);
    b.settle();
    c.script(b);
    std::string message = "Press any key to return to terminal.";
    ASSERT_TRUE(completes([&] { keyWait(b.tk, message, StatusMode::HintAlways); }));
    EXPECT_EQ(message, c.key);
  }
}

TEST(KeyWait, ShowsThePromptAndRestoresTheBottomRows) {
  MenuBench b(false);
  // A status line that writes its message on the last row, as the terminal's does.
  b.tk.statusLine = [&b](std::string_view message, StatusMode mode) {
    b.statusCalls.emplace_back(message, modeNumber(mode));
    FastPrint(b.tk, message, 25, 1, 0x30);
  };
  const platform::VideoMemory before = b.pc.video();
  platform::VideoMemory shown;
  b.picture(shown);
  b.key(" ");
  std::string message;
  ASSERT_TRUE(completes([&] { keyWait(b.tk, message, StatusMode::Hint); }));
  ASSERT_EQ(b.statusCalls.size(), 1u);
  EXPECT_EQ(b.statusCalls[0].first, "Press ANY KEY or MOUSE BUTTON to continue...");
  EXPECT_EQ(b.statusCalls[0].second, 3);
  EXPECT_EQ(shown.rowText(25).substr(0, 12), "Press ANY KE");
  EXPECT_EQ(b.pc.video().text(), before.text());
  EXPECT_TRUE(b.tk.screenSaveStack.empty());
  EXPECT_EQ(message, " ");
}

}  // namespace
}  // namespace ui::test
