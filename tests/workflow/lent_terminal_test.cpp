#include "workflow/lent_terminal.h"

#include <gtest/gtest.h>

#include "tests/workflow/workflow_fixture.h"
#include "ui/colours.h"
#include "ui/primitives.h"

namespace workflow {
namespace {

class LentTerminalTest : public testing::WorkflowFixture, public ::testing::Test {
 protected:
  LentTerminalTest() {
    tk.mouseFlag = 1;
    ui::MouseShow(tk, tk.mouseFlag);
    for (platform::Cell& cell : pc.video().cells()) cell = {'x', 0x1E};
    tk.console.setWindow(state.window.top, state.window.bottom);
  }
  bool screenIsCleared(std::uint8_t attr) {
    for (const platform::Cell& cell : pc.video().cells())
      if (cell.ch != ' ' || cell.attr != attr) return false;
    return true;
  }
};

// What the outside program gets, and what the environment gets back, for
// a port the loan finds in use and one it finds already closed.
TEST_F(LentTerminalTest, TheLoanGivesBackWhatItTookAndNothingElse) {
  struct Case {
    const char* name;
    bool portOpen;
  };
  for (const Case& k : {Case{"port in use", true}, Case{"port already closed", false}}) {
    SCOPED_TRACE(k.name);
    if (!k.portOpen) port.close();
    const int opens = port.opens();
    const std::vector<platform::Cell> before = pc.video().cells();
    {
      const LentTerminal lent(context, {7, 0});
      EXPECT_FALSE(port.isOpen());
      EXPECT_FALSE(pc.mouse().pointerShown());
      EXPECT_TRUE(screenIsCleared(0x07));
      EXPECT_EQ(pc.video().borderColour(), 0);
      EXPECT_EQ(tk.console.windowTop(), 1);
      EXPECT_EQ(tk.console.windowBottom(), pc.video().rows());
    }
    EXPECT_EQ(pc.video().cells(), before);
    EXPECT_EQ(tk.console.windowTop(), state.window.top);
    EXPECT_EQ(tk.console.windowBottom(), state.window.bottom);
    EXPECT_TRUE(pc.mouse().pointerShown());
    EXPECT_EQ(port.isOpen(), k.portOpen);
    EXPECT_EQ(port.opens(), opens + (k.portOpen ? 1 : 0)) << "reopened only by the loan that closed it";
  }
}

// A run whose output stays standing gets the work colours back over it.
TEST_F(LentTerminalTest, WorkColoursComeBackOverWhatTheProgramLeft) {
  {
    const LentTerminal lent(context, {tk.colours.brightWhite, tk.colours.black, ScreenBack::WorkColours});
    tk.console.print("left by the tool");
  }
  EXPECT_EQ(pc.video().cells()[0].ch, 'l');
  EXPECT_EQ(tk.console.attribute(), ui::on(tk.workForeground, tk.workBackground));
  EXPECT_TRUE(pc.mouse().pointerShown());
  EXPECT_TRUE(port.isOpen());
}

}  // namespace
}  // namespace workflow
