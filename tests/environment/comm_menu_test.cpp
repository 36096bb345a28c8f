/*
 * Checks which serial ports remain usable beside a mouse, which text and field each COMM list item
 * stores, and when menu choices reach the port. The CommPortRules tests call the rules directly
 * with numbers. The CommMenu test queues keys and conditions on user, and they play while
 * runMainLoop runs. Its observations are therefore taken in lambdas and checked once the loop has
 * returned.
 */
#include "environment/comm_menu.h"

#include <gtest/gtest.h>

#include "environment/main_loop.h"
#include "environment_fixture.h"

namespace environment::testing {
namespace {

using CommMenu = EnvironmentFixture;

TEST(CommPortRules, StartUpMovesThePortOffTheMouseLine) {
  struct Case {
    int port, check, expected;
  };
  // With the mouse on IRQ4, ports 1 and 3 both become 2; on IRQ3, ports 2 and 4 both become 1. A
  // port on the other line stays as it is.
  const Case cases[] = {{3, kMouseOnIrq4, 2}, {4, kMouseOnIrq4, 4}, {1, kMouseOnIrq4, 2}, {2, kMouseOnIrq3, 1},
                        {3, kMouseOnIrq3, 3}, {4, kMouseOnIrq3, 1}, {3, kNoMouseConflict, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(portAwayFromMouse(c.port, c.check), c.expected) << "COM" << c.port << " check " << c.check;
  }
}

TEST(CommPortRules, MenuOffersOnlyPortsOffTheMouseLine) {
  for (int port = 1; port <= 4; ++port) {
    EXPECT_TRUE(portOffered(port, kNoMouseConflict)) << port;
    EXPECT_EQ(portOffered(port, kMouseOnIrq4), port == 2 || port == 4) << port;
    EXPECT_EQ(portOffered(port, kMouseOnIrq3), port == 1 || port == 3) << port;
  }
}

TEST(CommPortRules, ListsStoreTheirTextsInTheCommEntry) {
  struct Case {
    int list, item, field;
    std::string_view text;
  };
  // The field is not the list number throughout: list 3 stores in field 4 and list 4 in field 3.
  const Case cases[] = {{1, 3, 1, "COM3:"}, {2, 4, 2, "134.5"}, {2, 19, 2, "115200"}, {3, 3, 4, "7"},
                        {4, 3, 3, "E"},     {5, 2, 5, "1.5"},   {6, 3, 6, "CTS/DTR"}, {6, 5, 6, ""}};
  for (const Case& c : cases) {
    const CommText t = commTextFor(c.list, c.item);
    EXPECT_EQ(t.field, c.field) << c.list << "/" << c.item;
    EXPECT_EQ(t.text, c.text) << c.list << "/" << c.item;
  }
}

TEST_F(CommMenu, ChoicesTakeEffectOnlyThroughMainMenu) {
  startWith();
  ASSERT_EQ(port.opens(), 1);
  std::vector<std::string> barRows;
  // Starting at 0 makes the later check for 1 fail too when the timed step never runs.
  int opensInMenu = 0;
  auto recordBar = [&] { barRows.push_back(rowText(1)); };
  user.choose('t', 's').when(user.showsAt(1, std::string(kCommBarTitle)), recordBar);
  user.choose('b', 'p');  // 19200
  user.choose('a', 'e');  // Even parity, through the Parity title's second letter
  user.alt('d').type("\x1b", user.menuOpen());  // Escape keeps the COMM bar
  user.when(user.after(0.1), [&] {
    recordBar();
    opensInMenu = port.opens();
  });
  user.alt('m').when(user.showsAt(1, "   File  Edit"), recordBar);
  user.exit();
  runMainLoop(env);

  // Fatal, because the indexes below need all three recordings.
  ASSERT_EQ(barRows.size(), 3u);
  EXPECT_TRUE(barRows[0].starts_with(kCommBarText)) << barRows[0];
  EXPECT_NE(barRows[0].find(kCommBarTitle), std::string::npos) << barRows[0];
  EXPECT_TRUE(barRows[1].starts_with(kCommBarText)) << "Escape left the COMM menu: " << barRows[1];
  EXPECT_TRUE(barRows[2].starts_with("   File  Edit")) << barRows[2];
  EXPECT_EQ(opensInMenu, 1) << "the port changed before Main-Menu";
  EXPECT_EQ(port.opens(), 2);
  EXPECT_EQ(port.settings().speed, 19200);
  EXPECT_EQ(port.settings().parity, platform::serial::Parity::Even);
  EXPECT_EQ(env.strings.field(entry::kComm, 2), "19200");
  EXPECT_EQ(env.strings.field(entry::kComm, 3), "E");
  // The chosen radio item holds 2 and the one it replaces -2, so 19200 at 104 takes over from 9600
  // at 103.
  EXPECT_EQ(env.settings[104], 2);
  EXPECT_EQ(env.settings[103], -2);
  EXPECT_EQ(env.settings[114], 2);
}

}  // namespace
}  // namespace environment::testing
