/*
 * Picks terminal colours through the colour bar and checks that they show at once and are still
 * set after the loop ends. The bar's row is recorded on opening, after Escape and after Main-Menu,
 * to prove which key leaves it.
 */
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

}  // namespace
}  // namespace environment::testing
