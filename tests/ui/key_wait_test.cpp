/*
 * Checks the wait for a key or mouse button: what it returns, what prompt it shows and that the
 * screen is put back. Scripts are queued before the call and run while it waits. A mouse button
 * comes back as Esc, so callers handle both alike.
 */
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
    platform::Key key;
  };
  const Case cases[] = {
      {"a letter", false, [](MenuBench& b) { b.key("q"); }, platform::Key::character('q')},
      {"Enter", false, [](MenuBench& b) { b.key("\r"); }, platform::Key::character('\r')},
      {"an extended key", false, [](MenuBench& b) { b.scan(platform::key::kF1); },
       platform::Key::extended(platform::key::kF1)},
      {"the left button", true, [](MenuBench& b) { b.click(5, 5); }, platform::Key::character('\x1B')},
      {"the right button, while still held", true, [](MenuBench& b) { b.press(5, 5, 1); },
       platform::Key::character('\x1B')},
      {"a key after some time", true,
       [](MenuBench& b) {
         // With the mouse on and nothing happening for a while, the wait must go on until the key
         // arrives.
         b.pc.pause(2.0);
         b.key("k");
       },
       platform::Key::character('k')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuBench b(c.mouse);
    b.settle();
    c.script(b);
    platform::Key key;
    ASSERT_TRUE(completes(
        [&] { key = keyWait(b.tk, "Press any key to return to terminal.", StatusMode::HintAlways); }));
    EXPECT_EQ(key, c.key);
  }
}

TEST(KeyWait, ShowsThePromptAndRestoresTheBottomRows) {
  MenuBench b(false);
  // A status line that writes its message on the last row, as the terminal's does.
  b.tk.statusLine = [&b](std::string_view message, StatusMode mode) {
    b.statusCalls.emplace_back(message, modeNumber(mode));
    FastPrint(b.tk, message, 25, 1, 0x30);
  };
  // A copy, not a reference, since the call draws on the same screen.
  const platform::VideoMemory before = b.pc.video();
  platform::VideoMemory shown;
  // Queued ahead of the blank, so the picture is taken while the prompt is still up.
  b.picture(shown);
  b.key(" ");
  platform::Key key;
  // An empty prompt selects the standard text checked below.
  ASSERT_TRUE(completes([&] { key = keyWait(b.tk, "", StatusMode::Hint); }));
  ASSERT_EQ(b.statusCalls.size(), 1u);
  EXPECT_EQ(b.statusCalls[0].first, "Press ANY KEY or MOUSE BUTTON to continue...");
  EXPECT_EQ(b.statusCalls[0].second, 3);
  EXPECT_EQ(shown.rowText(25).substr(0, 12), "Press ANY KE");
  EXPECT_EQ(b.pc.video().text(), before.text());
  // An entry left here would mean that the saved rows were never taken back.
  EXPECT_TRUE(b.tk.screenSaveStack.empty());
  EXPECT_EQ(key, platform::Key::character(' '));
}

}  // namespace
}  // namespace ui::test
