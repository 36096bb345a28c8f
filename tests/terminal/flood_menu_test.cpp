// A board that never stops sending must not keep the menu bar shut: an
// Alt chord, F10 or F9 pressed during the flood ends the terminal step at
// the next slice, as a typed key does, and the bar's request is seen.
#include <gtest/gtest.h>

#include <functional>

#include "program/table_numbers.h"
#include "terminal/terminal_step.h"
#include "terminal_fixture.h"
#include "ui/primitives.h"

namespace terminal {
namespace {

using testing::TerminalFixture;

// A port that never runs dry; after `chordAfter` bytes the user presses the
// menu key. It gives up (runs dry) after a flood no step should swallow, so
// a step that never gives way fails the test instead of hanging it.
class EndlessFlood : public platform::serial::FakeSerialPort {
 public:
  static constexpr std::size_t kGiveUpAfter = 64 << 20;

  std::function<void()> press;
  std::size_t chordAfter = 100000;
  std::size_t sent = 0;
  std::size_t sentWhenPressed = 0;

  bool dataWaiting() override { return sent < kGiveUpAfter; }
  int readCharacter() override {
    std::uint8_t byte = 0;
    return readReceived(&byte, 1) == 1 ? byte : 0;
  }
  std::size_t readReceived(std::uint8_t* into, std::size_t most) override {
    std::size_t count = 0;
    for (; count < most && sent < kGiveUpAfter; ++count, ++sent) {
      into[count] = (sent % 66 == 64)   ? '\r'
                    : (sent % 66 == 65) ? '\n'
                                        : static_cast<std::uint8_t>('!' + sent % 94);
      if (sent == chordAfter && press) {
        press();
        sentWhenPressed = sent;
      }
    }
    return count;
  }
};

TEST(FloodMenu, AChordOpensTheBarDuringAFlood) {
  struct Case {
    const char* name;
    bool capture;
    std::function<void(platform::Keyboard&)> press;
  };
  const Case cases[] = {
      {"Alt+F", false, [](platform::Keyboard& k) { k.pushAltChord('f'); }},
      {"F10", false, [](platform::Keyboard& k) { k.requestMenuBar(); }},
      {"Alt+T with capture on", true, [](platform::Keyboard& k) { k.pushAltChord('t'); }},
      {"F9 with capture on", true, [](platform::Keyboard& k) { k.requestMenuBar(); }},
  };
  for (const Case& c : cases) {
    TerminalFixture fx;
    EndlessFlood flood;
    flood.open({});
    flood.press = [&] { c.press(fx.pc.keyboard()); };
    TerminalContext ctx = fx.on(flood);
    if (c.capture) fx.captureToString();
    // The main loop: a terminal step, then the menu-bar step's question.
    int steps = 0;
    while (!fx.pc.keyboard().altHeld() && flood.dataWaiting() && steps < 100000) {
      terminalStep(ctx);
      ++steps;
    }
    ASSERT_TRUE(fx.pc.keyboard().altHeld()) << c.name << ": the chord never came";
    terminalStep(ctx);  // the step during which the chord arrived, or the next one
    ASSERT_TRUE(flood.dataWaiting()) << c.name << ": the step swallowed the flood";
    // One slice of the flood at most after the key: within a frame.
    EXPECT_LE(flood.sent - flood.sentWhenPressed, 2 * 4096u) << c.name;
    EXPECT_EQ(ui::MenuBarRequested(fx.tk), -1) << c.name << ": the bar is not asked for";
  }
}

}  // namespace
}  // namespace terminal
