// The rest of the 68HC11's register block: the ports and their watchers,
// INIT's relocation, the A/D converter's timing and the COP watchdog.
#include "tests/boardsim/hc11_chip.h"

#include <gtest/gtest.h>

#include <vector>

namespace boardsim::test {
namespace {

using R = Hc11Registers;

TEST(Hc11Ports, FollowTheirDirectionsAndEveryWriteIsKept) {
  struct Case {
    std::uint16_t direction;  // 0: none
    std::uint8_t directionValue;
    std::uint16_t port;
    std::uint8_t written, reads;
    PortWrite kept;
  };
  const Case kCases[] = {
      {0, 0, R::kPortb, 0xA5, 0xA5, {'B', 0xA5, 40}},
      {R::kDdrc, 0x0F, R::kPortc, 0xFF, 0x0F, {'C', 0xFF, 40}},  // inputs read 0: nothing drives them
      {R::kDdrd, 0x3C, R::kPortd, 0xFF, 0x3C, {'D', 0x3F, 40}},  // six pins
      {0, 0, Hc11Timer::kPorta, 0xF0, 0x70, {'A', 0x70, 40}},    // PA3-PA6 out, the rest in
  };
  for (const Case& c : kCases) {
    Hc11Chip chip;
    if (c.direction != 0) chip.write(c.direction, c.directionValue);
    chip.at(40);
    chip.write(c.port, c.written);
    EXPECT_EQ(chip.read(c.port), c.reads) << c.kept.port;
    std::vector<PortWrite> kept;
    chip.registers.takePortWrites(kept);
    ASSERT_EQ(kept.size(), 1u) << c.kept.port;
    EXPECT_EQ(kept[0].port, c.kept.port);
    EXPECT_EQ(kept[0].value, c.kept.value) << c.kept.port;
    EXPECT_EQ(kept[0].cycle, c.kept.cycle);
    kept.clear();
    chip.registers.takePortWrites(kept);
    EXPECT_TRUE(kept.empty()) << "taken once";
  }

  Hc11Chip chip;
  for (int i = 0; i < 5000; ++i) chip.write(R::kPortb, static_cast<std::uint8_t>(i));
  std::vector<PortWrite> kept;
  chip.registers.takePortWrites(kept);
  ASSERT_EQ(kept.size(), R::kMaxPortWrites) << "bounded, whoever watches";
  EXPECT_EQ(kept.back().value, static_cast<std::uint8_t>(4999)) << "the newest kept";
}

TEST(Hc11Ports, PortEReadsTheAnalogInputsAsLevels) {
  Hc11Chip chip;
  chip.registers.setAnalogInput(0, 0x80);
  chip.registers.setAnalogInput(1, 0x7F);
  chip.registers.setAnalogInput(7, 0xFF);
  chip.registers.setAnalogInput(8, 0xFF);  // no such input: ignored
  EXPECT_EQ(chip.read(R::kPorte), 0x81);
}

TEST(Hc11Init, MovesTheRegistersAndTheRamInTheFirst64Cycles) {
  Hc11Chip chip;
  chip.memory[0x0050] = 0x77;
  EXPECT_EQ(chip.registers.base(), 0x1000);
  chip.at(10);
  chip.write(R::kInit, 0x21);  // RAM at $2000, registers at $1000
  EXPECT_EQ(chip.registers.base(), 0x1000);
  EXPECT_EQ(chip.memory[0x2050], 0x77) << "the RAM's contents go with it";
  chip.write(R::kInit, 0x12);
  EXPECT_EQ(chip.registers.base(), 0x2000);
  EXPECT_EQ(chip.memory[0x1050], 0x77);
  chip.bus.followDevice();
  EXPECT_EQ(chip.bus.read(0x203D), 0x12);
  chip.bus.write(0x1000, 0x5A);
  EXPECT_EQ(chip.memory[0x1000], 0x5A) << "$1000 is memory now";
  chip.at(64);
  chip.write(R::kInit, 0x01);
  EXPECT_EQ(chip.registers.base(), 0x2000) << "INIT is protected after 64 cycles";

  Memory memory{};
  SerialLine line;
  Hc11Registers leftByTheMonitor(memory, line);  // not reset: its first cycles are the monitor's
  leftByTheMonitor.write(R::kInit, 0x21);
  leftByTheMonitor.write(Hc11Timer::kTmsk2, 0x03);
  EXPECT_EQ(leftByTheMonitor.read(R::kInit), 0x01);
  EXPECT_EQ(leftByTheMonitor.read(Hc11Timer::kTmsk2), 0x00);
}

TEST(Hc11Adc, ConvertsFourTimes32CyclesWhilePowered) {
  struct Case {
    std::uint8_t adctl;
    bool powered;
    std::array<std::uint8_t, 4> results;
  };
  constexpr Case kCases[] = {
      {0x03, true, {40, 40, 40, 40}},  // channel 3 four times
      {0x14, true, {50, 60, 70, 80}},  // MULT: channels 4-7
      {0x10, true, {10, 20, 30, 40}},  // MULT: channels 0-3
      {0x0C, true, {0, 0, 0, 0}},      // a reference channel
      {0x03, false, {0, 0, 0, 0}},     // ADPU off: nothing converts
  };
  for (const Case& c : kCases) {
    Hc11Chip chip;
    for (int channel = 0; channel < 8; ++channel) {
      chip.registers.setAnalogInput(channel, static_cast<std::uint8_t>(10 * (channel + 1)));
    }
    if (c.powered) chip.write(R::kOption, R::kPowerUpAdc);
    chip.at(100);
    chip.write(Hc11Adc::kAdctl, c.adctl);
    chip.at(100 + 31);
    EXPECT_EQ(chip.read(Hc11Adc::kAdr1), 0) << int{c.adctl};
    chip.at(100 + 32);
    EXPECT_EQ(chip.read(Hc11Adc::kAdr1), c.results[0]) << int{c.adctl};
    chip.at(100 + 127);
    EXPECT_EQ(chip.read(Hc11Adc::kAdctl) & Hc11Adc::kComplete, 0);
    chip.at(100 + 128);
    EXPECT_EQ(chip.read(Hc11Adc::kAdctl), c.powered ? (c.adctl | Hc11Adc::kComplete) : c.adctl);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(chip.read(static_cast<std::uint16_t>(Hc11Adc::kAdr1 + i)), c.results[i]) << int{c.adctl};
    }
  }
}

TEST(Hc11Adc, ScanningFollowsTheInputAndAOneShotKeepsItsResults) {
  for (const bool scan : {true, false}) {
    Hc11Chip chip;
    chip.write(R::kOption, R::kPowerUpAdc);
    chip.registers.setAnalogInput(2, 0x11);
    chip.write(Hc11Adc::kAdctl, static_cast<std::uint8_t>((scan ? 0x20 : 0) | 2));
    chip.at(200);
    chip.registers.setAnalogInput(2, 0x99);
    chip.at(200 + 128);
    EXPECT_EQ(chip.read(Hc11Adc::kAdr1 + 3), scan ? 0x99 : 0x11) << scan;
  }
}

TEST(Hc11Cop, ResetsTheCpuWhenConfigEnablesItAndNoOneServesIt) {
  Hc11Chip off;
  off.at(std::uint64_t{1} << 24);
  EXPECT_EQ(off.registers.takeResetRequest(), 0) << "NOCOP as the board is delivered";

  struct Case {
    std::uint8_t rate;  // OPTION CR1:CR0
    bool served;        // $55, $AA at cycle 30000
    std::uint64_t resetAt;
  };
  constexpr Case kCases[] = {
      {0, false, 32768},
      {0, true, 30000 + 32768},
      {1, false, 4 * 32768},
      {3, false, 64 * 32768},
  };
  for (const Case& c : kCases) {
    Hc11Chip chip;
    chip.write(R::kConfig, 0x09);  // NOCOP clear: at the next reset
    chip.registers.reset();
    chip.write(R::kOption, c.rate);
    if (c.served) {
      chip.at(30000);
      chip.write(R::kCoprst, 0x55);
      chip.write(R::kCoprst, 0xAA);
    }
    chip.at(c.resetAt - 1);
    EXPECT_EQ(chip.registers.takeResetRequest(), 0) << int{c.rate} << c.served;
    chip.at(c.resetAt);
    EXPECT_EQ(chip.registers.takeResetRequest(), 0xFFFA) << int{c.rate} << c.served;
  }
}

}  // namespace
}  // namespace boardsim::test
