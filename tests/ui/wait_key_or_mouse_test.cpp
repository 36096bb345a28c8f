#include <gtest/gtest.h>

#include <functional>

#include "platform/headless_pc.h"
#include "platform/keyboard.h"
#include "ui/primitives.h"

namespace {

using platform::HeadlessPc;
using ui::InputEvent;

InputEvent typed(char c) { return InputEvent::pressed(platform::Key::character(c)); }
const InputEvent kTimeOut{};

struct WaitCase {
  const char* name;
  std::function<void(HeadlessPc&)> script;
  int mouseFlag;
  int ticks;
  InputEvent expected;
};

const WaitCase kCases[] = {
    {"key after ten idle minutes, no time-out",
     [](HeadlessPc& pc) {
       for (int k = 0; k < 10; ++k) pc.pause(60);
       pc.type("k");
     },
     1, 0, typed('k')},
    {"extended key", [](HeadlessPc& pc) { pc.extended(platform::key::kUp); }, 1, 0,
     InputEvent::pressed(platform::Key::extended(platform::key::kUp))},
    {"left click", [](HeadlessPc& pc) { pc.click(5, 5); }, 1, 0, InputEvent::clicked(1)},
    {"right button", [](HeadlessPc& pc) { pc.click(5, 5, 1); }, 1, 0, InputEvent::clicked(2)},
    {"both buttons: the buttons seen first",
     [](HeadlessPc& pc) {
       pc.mousePress(3, 3, 0);
       pc.mousePress(3, 3, 1);
       pc.mouseRelease(3, 3, 0);
       pc.mouseRelease(3, 3, 1);
     },
     1, 0, InputEvent::clicked(1)},
    {"left click between two looks",
     [](HeadlessPc& pc) {
       pc.step([](HeadlessPc& p) {
         p.mouse().buttonEvent(0, true, 2, 2);
         p.mouse().buttonEvent(0, false, 2, 2);
       });
     },
     1, 0, InputEvent::clicked(1)},
    {"middle click between two looks",
     [](HeadlessPc& pc) {
       pc.step([](HeadlessPc& p) {
         p.mouse().buttonEvent(2, true, 2, 2);
         p.mouse().buttonEvent(2, false, 2, 2);
       });
     },
     1, 0, InputEvent::clicked(4)},
    {"clicks made before the wait are forgotten",
     [](HeadlessPc& pc) {
       pc.mouse().buttonEvent(1, true, 2, 2);
       pc.mouse().buttonEvent(1, false, 2, 2);
       pc.type("z");
     },
     1, 0, typed('z')},
    {"clicks ignored without mouse support",
     [](HeadlessPc& pc) {
       pc.click(5, 5);
       pc.type("x");
     },
     0, 0, typed('x')},
    {"key before the time-out", [](HeadlessPc& pc) { pc.type("y"); }, 1, 18, typed('y')},
    {"time-out of one tick", [](HeadlessPc&) {}, 1, 1, kTimeOut},
    {"time-out of one tick, no mouse", [](HeadlessPc&) {}, 0, 1, kTimeOut},
};

TEST(WaitKeyOrMouseTest, ReturnsTheFirstEventOrTheTimeOut) {
  for (const WaitCase& c : kCases) {
    SCOPED_TRACE(c.name);
    HeadlessPc pc;
    ui::Toolkit tk(pc);
    tk.mouseFlag = c.mouseFlag;
    c.script(pc);
    // A wait that outlasts its script fails only its own case, and the loop goes on.
    try {
      EXPECT_EQ(ui::WaitKeyOrMouse(tk, c.ticks), c.expected);
    } catch (const platform::ScriptExhausted&) {
      ADD_FAILURE() << "the wait did not end";
    }
  }
}

TEST(WaitKeyOrMouseTest, OneTickTimeOutEndsAfterOneTick) {
  HeadlessPc pc;
  ui::Toolkit tk(pc);
  tk.mouseFlag = 1;
  const std::uint32_t start = pc.ticks();
  EXPECT_TRUE(ui::WaitKeyOrMouse(tk, 1).timedOut());
  EXPECT_GE(pc.ticks() - start, 1u);
  EXPECT_LE(pc.ticks() - start, 3u);
}

// The BIOS tick count starts again from 0 at midnight.
class MidnightPc : public HeadlessPc {
 public:
  // Counts up to 0x1800AF and then starts at 0, so a later reading can be smaller than an earlier
  // one.
  std::uint32_t ticks() override { return HeadlessPc::ticks() % 0x1800B0; }
};

TEST(WaitKeyOrMouseTest, TimeOutHoldsAcrossMidnight) {
  MidnightPc pc;
  ui::Toolkit tk(pc);
  pc.setClock(24 * 3600.0 - 0.2);
  const double start = pc.secondsSinceMidnight();
  EXPECT_TRUE(ui::WaitKeyOrMouse(tk, 18).timedOut());
  EXPECT_GE(pc.secondsSinceMidnight() - start, 0.9);
}

TEST(WaitKeyOrMouseTest, TypeAheadIsDiscardedBeforeAndAfter) {
  HeadlessPc pc;
  ui::Toolkit tk(pc);
  pc.keyboard().pushAscii('a');  // typed before the wait
  pc.step([](HeadlessPc& p) {
    p.keyboard().pushAscii('b');
    p.keyboard().pushAscii('c');
  });
  EXPECT_EQ(ui::WaitKeyOrMouse(tk, 0), typed('b'));
  EXPECT_FALSE(pc.keyboard().waiting());
}

}  // namespace
