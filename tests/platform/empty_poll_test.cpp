// When the polls of the PC idle: on a real host an empty poll sleeps only
// when it repeats one made since the last idle, so a quiet loop of the DOS
// design sleeps once per pass and a one-shot query never does.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/pc.h"

namespace platform {
namespace {

// A PC that only counts its idles, with the rule of a real host.
class CountingPc final : public Pc {
 public:
  CountingPc() : Pc(25, true, EmptyPolls::IdleWhenRepeated) {}
  int adapterCode() const override { return 4; }
  void pollInput() override {}
  void idle(int) override {
    forgetPolls();
    ++idles;
  }
  void wake() override {}
  void flush() override {}
  std::uint32_t ticks() override { return 0; }
  double secondsSinceMidnight() override { return 0; }
  std::tm localTime() override { return {}; }
  void sleep(double) override {}
  void beep() override {}
  void suspend() override {}
  void resume() override {}

  void ask(std::uint16_t function, std::uint16_t button = 0) {
    std::uint16_t ax = function, bx = button, cx = 0, dx = 0;
    mouseCall(ax, bx, cx, dx);
  }
  // One pass of a widget's loop: the key, both release counts, the left
  // press count, the buttons.
  void widgetPass() {
    keyWaiting();
    ask(6, 0);
    ask(6, 1);
    ask(5, 0);
    ask(3);
  }

  int idles = 0;
};

TEST(EmptyPolls, AQuietLoopSleepsOncePerPass) {
  CountingPc pc;
  pc.widgetPass();
  EXPECT_EQ(pc.idles, 0);  // each look is new
  for (int pass = 1; pass <= 5; ++pass) {
    pc.widgetPass();
    EXPECT_EQ(pc.idles, pass);
  }
}

TEST(EmptyPolls, OneShotQueriesNeverSleep) {
  CountingPc pc;
  pc.ask(5, 0);  // clearing a press count after a menu closed
  pc.ask(6, 0);
  pc.ask(6, 1);
  pc.keyWaiting();
  EXPECT_EQ(pc.idles, 0);
}

TEST(EmptyPolls, ALoopOnOneQuestionSleepsFromItsSecondLook) {
  CountingPc pc;
  for (int look = 0; look < 4; ++look) pc.keyWaiting();
  EXPECT_EQ(pc.idles, 3);
}

TEST(EmptyPolls, PendingWorkIsNotAnEmptyPoll) {
  CountingPc pc;
  pc.keyboard().pushAscii('k');
  for (int look = 0; look < 3; ++look) {
    EXPECT_TRUE(pc.keyWaiting());
    pc.ask(3);  // typed-ahead keys keep the mouse polls awake too
  }
  EXPECT_EQ(pc.idles, 0);
}

// A poll asked by name and the same poll in its register form are one
// question; another button's count is another.
TEST(EmptyPolls, NamedPollsAreTheQuestionsOfTheirRegisterForm) {
  struct Case {
    const char* name;
    std::function<void(CountingPc&)> named;
    std::uint16_t function, button;
    int idles;
  };
  const Case cases[] = {
      {"status", [](CountingPc& pc) { pc.mouseStatus(); }, 3, 0, 1},
      {"left presses", [](CountingPc& pc) { pc.mousePresses(MouseDriver::kLeft); }, 5, 0, 1},
      {"right releases", [](CountingPc& pc) { pc.mouseReleases(MouseDriver::kRight); }, 6, 1, 1},
      {"left releases, then the right's", [](CountingPc& pc) { pc.mouseReleases(MouseDriver::kLeft); }, 6, 1,
       0},
      {"presses, then releases", [](CountingPc& pc) { pc.mousePresses(MouseDriver::kLeft); }, 6, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingPc pc;
    c.named(pc);
    pc.ask(c.function, c.button);
    EXPECT_EQ(pc.idles, c.idles);
  }
}

}  // namespace
}  // namespace platform
