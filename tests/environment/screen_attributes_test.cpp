#include <gtest/gtest.h>

#include "environment/main_loop.h"
#include "environment_fixture.h"

namespace environment::testing {
namespace {

using ScreenAttributes = EnvironmentFixture;

constexpr std::string_view kColourBar = "   Foreground  Background  Main-Menu";
constexpr std::string_view kMainBar = "   File  Edit  Utilities  Terminal  Opts  Paths  CPU/MCU  Help";

TEST_F(ScreenAttributes, ColoursApplyAtOnceAndOnlyMainMenuLeaves) {
  startWith();
  std::vector<std::string> barRows;
  auto recordBar = [&] { barRows.push_back(rowText(1)); };
  user.choose('o', 'a').when(user.showsAt(1, "Set Screen Colors"), recordBar);
  user.choose('f', 'b');  // Blue
  user.choose('b', 'g');  // Brown
  user.alt('b').type("\x1b", user.menuOpen());  // Escape closes the list, not the bar
  // The short wait lets the program take in the Escape before the bar is read.
  user.when(user.after(0.1), [&] {
    recordBar();
    EXPECT_EQ(env.tk.workForeground, 1);
    EXPECT_EQ(env.tk.workBackground, 6);
    // Background 6 in the high four bits and foreground 1 in the low four give 0x61.
    EXPECT_EQ(pc.video().at(12, 40).attr, 0x61) << "the terminal window shows the colours at once";
  });
  user.alt('m').when(user.showsAt(1, "   File  Edit"), recordBar);
  user.exit();
  runMainLoop(env);

  // Stops the test here if a stage was missed, since the lines below index all three rows.
  ASSERT_EQ(barRows.size(), 3u);
  EXPECT_TRUE(barRows[0].starts_with(kColourBar)) << barRows[0];
  EXPECT_TRUE(barRows[1].starts_with(kColourBar)) << "Escape left the colour bar: " << barRows[1];
  EXPECT_TRUE(barRows[2].starts_with(kMainBar)) << barRows[2];
  EXPECT_EQ(env.settings[123], 2);
  EXPECT_EQ(env.settings[137], -2);
  EXPECT_EQ(env.settings[144], 2);
  EXPECT_EQ(env.settings[139], -2);
  EXPECT_EQ(env.terminalState.foreground, 1);
  EXPECT_EQ(env.terminalState.background, 6);
}

// Esc with the highlight moved onto Main-Menu (no list open) is still Esc:
// the bar stays; choosing Main-Menu leaves it. The same holds on the COMM bar.
struct BarCase {
  char menu, item;  // the main-menu item that opens the bar
  char list;        // the hot letter of the list just left of Main-Menu
  std::string_view text;
};

void escapeOnMainMenuStaysOnTheBar(EnvironmentFixture& f, const BarCase& bar) {
  f.startWith();
  std::string afterEscape, afterMainMenu;
  f.user.choose(bar.menu, bar.item).when(f.user.showsAt(1, std::string(bar.text)), [] {});
  f.user.alt(bar.list).when(f.user.menuOpen(), [&f] { f.pc.keyboard().pushExtended(0x4D); });  // Right
  f.user.when(f.user.after(0.1), [&f] { f.pc.keyboard().pushAscii(0x1b); });
  f.user.when(f.user.after(0.1), [&] { afterEscape = f.rowText(1); });
  f.user.alt('m').when(f.user.showsAt(1, "   File  Edit"), [&] { afterMainMenu = f.rowText(1); });
  f.user.exit();
  runMainLoop(f.env);
  EXPECT_TRUE(afterEscape.starts_with(bar.text)) << "Esc left the bar: " << afterEscape;
  EXPECT_TRUE(afterMainMenu.starts_with(kMainBar)) << afterMainMenu;
}

TEST_F(ScreenAttributes, EscapeOnMainMenuStaysOnTheColourBar) {
  escapeOnMainMenuStaysOnTheBar(*this, {'o', 'a', 'b', kColourBar});
}

TEST_F(ScreenAttributes, EscapeOnMainMenuStaysOnTheCommBar) {
  escapeOnMainMenuStaysOnTheBar(*this, {'t', 's', 'h', "  Port  Baud  Data  Parity  Stop  Handshaking  Main-Menu"});
}

}  // namespace
}  // namespace environment::testing
