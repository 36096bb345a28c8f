// The 68HC11's timer as a program sees it, cycle by cycle: the counter and
// its prescaler, compares, overflow, the real-time interrupt, the pins of
// port A, and which interrupt wins.
#include <gtest/gtest.h>

#include "tests/boardsim/hc11_chip.h"

namespace boardsim::test {
namespace {

using T = Hc11Timer;

TEST(Hc11Timer, CountsECyclesThroughThePrescalerSetInTheFirst64Cycles) {
  struct Case {
    std::uint8_t prescale;  // TMSK2 PR1:PR0
    std::uint64_t writtenAt;
    std::uint16_t countAt330;
  };
  constexpr Case kCases[] = {
      {0, 10, 330},           {1, 10, 10 + 320 / 4},  {2, 10, 10 + 320 / 8},
      {3, 10, 10 + 320 / 16}, {3, 63, 63 + 267 / 16}, {3, 64, 330},  // too late: the prescaler is protected
  };
  for (const Case& c : kCases) {
    Hc11Chip chip;
    chip.at(c.writtenAt);
    chip.write(T::kTmsk2, c.prescale);
    chip.at(330);
    EXPECT_EQ(chip.read16(T::kTcnt), c.countAt330) << int{c.prescale} << " at " << c.writtenAt;
    EXPECT_EQ(chip.read(T::kTmsk2) & 3, c.writtenAt < 64 ? c.prescale : 0);
  }
}

TEST(Hc11Timer, EachCompareFlagsTheCycleTcntReachesItsRegisterAndClearsByWritingOne) {
  for (int compare = 0; compare < 5; ++compare) {
    Hc11Chip chip;
    const auto toc = static_cast<std::uint16_t>(T::kToc1 + 2 * compare);
    const auto flag = static_cast<std::uint8_t>(0x80 >> compare);
    chip.write16(toc, 500);
    EXPECT_EQ(chip.registers.nextEvent(), 500u) << compare;
    chip.at(499);
    EXPECT_EQ(chip.read(T::kTflg1), 0) << compare;
    chip.at(500);
    EXPECT_EQ(chip.read(T::kTflg1), flag) << compare;
    chip.write(T::kTflg1, static_cast<std::uint8_t>(~flag));
    EXPECT_EQ(chip.read(T::kTflg1), flag) << "writing 0 leaves a flag";
    chip.write(T::kTflg1, flag);
    EXPECT_EQ(chip.read(T::kTflg1), 0) << compare;
    // The others, still at $FFFF, match on the way round.
    chip.at(500 + 0x10000 - 1);
    EXPECT_EQ(chip.read(T::kTflg1) & flag, 0) << "once a lap of the counter";
    chip.at(500 + 0x10000);
    EXPECT_EQ(chip.read(T::kTflg1) & flag, flag) << compare;
  }
}

TEST(Hc11Timer, OverflowsEvery65536CountsAndTheRealTimeInterruptAtPactlsRate) {
  Hc11Chip timer;
  timer.write(T::kTmsk2, 1);  // E / 4
  timer.at(4 * 0x10000 - 1);
  EXPECT_EQ(timer.read(T::kTflg2) & 0x80, 0);
  timer.at(4 * 0x10000);
  EXPECT_EQ(timer.read(T::kTflg2) & 0x80, 0x80);

  for (std::uint8_t rate = 0; rate < 4; ++rate) {
    const std::uint64_t period = std::uint64_t{8192} << rate;
    Hc11Chip chip;
    chip.write(T::kPactl, rate);
    chip.at(period - 1);
    EXPECT_EQ(chip.read(T::kTflg2) & 0x40, 0) << int{rate};
    chip.at(period);
    EXPECT_EQ(chip.read(T::kTflg2) & 0x40, 0x40) << int{rate};
    chip.write(T::kTflg2, 0x40);
    chip.at(2 * period - 1);
    EXPECT_EQ(chip.read(T::kTflg2) & 0x40, 0) << int{rate};
    chip.at(2 * period);
    EXPECT_EQ(chip.read(T::kTflg2) & 0x40, 0x40) << int{rate};
  }
}

TEST(Hc11Timer, ComparesDrivePortAsTctl1Oc1mAndCforcSay) {
  struct Case {
    const char* what;
    std::uint8_t tctl1, oc1m, oc1d;
    std::uint16_t compare;  // the TOC register that matches (or forced with CFORC)
    bool forced;
    std::uint8_t portA;  // after it; PA3 starts high
  };
  constexpr Case kCases[] = {
      {"OC2 sets PA6", 0xC0, 0, 0, T::kToc1 + 2, false, 0x48},
      {"OC3 toggles PA5", 0x10, 0, 0, T::kToc1 + 4, false, 0x28},
      {"OC5 clears PA3", 0x02, 0, 0, T::kToc1 + 8, false, 0x00},
      {"no action", 0x00, 0, 0, T::kToc1 + 8, false, 0x08},
      {"OC1 drives PA7 and PA4", 0, 0x90, 0x90, T::kToc1, false, 0x98},
      {"OC1 outranks OC5 on PA3", 0x03, 0x08, 0x00, T::kToc1, false, 0x00},
      {"CFORC forces OC4", 0x0C, 0, 0, T::kToc1 + 6, true, 0x18},
  };
  for (const Case& c : kCases) {
    Hc11Chip chip;
    chip.write(T::kPactl, 0x80);  // PA7 an output
    chip.write(T::kTctl1, c.tctl1);
    chip.write(T::kOc1m, c.oc1m);
    chip.write(T::kOc1d, c.oc1d);
    if (c.forced) {
      chip.write(T::kCforc, static_cast<std::uint8_t>(0x80 >> ((c.compare - T::kToc1) / 2)));
      EXPECT_EQ(chip.read(T::kTflg1), 0) << c.what << ": a forced compare sets no flag";
    } else {
      chip.write16(c.compare, 100);
      if (c.oc1m != 0 && c.tctl1 != 0) chip.write16(T::kToc1 + 8, 100);  // both on one cycle
      chip.at(100);
    }
    EXPECT_EQ(chip.read(T::kPorta), c.portA) << c.what;
  }
}

TEST(Hc11Timer, PortAKeepsItsInputsAndOutputsApart) {
  Hc11Chip chip;
  chip.write(T::kPorta, 0xFF);
  EXPECT_EQ(chip.read(T::kPorta), 0x78) << "PA0-PA2 are inputs, PA7 too until DDRA7";
  chip.write(T::kPactl, 0x80);
  chip.write(T::kPorta, 0x81);
  EXPECT_EQ(chip.read(T::kPorta), 0x80);
  EXPECT_TRUE(chip.registers.xirqRequest()) << "PA3 low pulls XIRQ";
}

TEST(Hc11Timer, PendingSourcesAskInTheChipsOrderUnlessHprioRaisesOne) {
  struct Case {
    std::uint8_t tflg1, tflg2, select;  // HPRIO PSEL, written with I set
    std::uint16_t vector;
  };
  constexpr Case kCases[] = {
      {0x50, 0x80, 0x5, 0xFFE6},  // OC2 before OC4 and TOF
      {0x50, 0xC0, 0x5, 0xFFF0},  // RTI first of all
      {0x50, 0x80, 0x0, 0xFFDE},  // TOF raised
      {0x50, 0x80, 0xE, 0xFFE2},  // OC4 raised
      {0x10, 0x00, 0xB, 0xFFE2},  // OC1 raised but not pending
  };
  for (const Case& c : kCases) {
    Hc11Chip chip;
    chip.write(T::kTmsk1, 0xF8);
    chip.write(T::kTmsk2, 0xC0);
    chip.write(0x3C, c.select);
    // A lap of the counter sets every flag; the case keeps its own.
    chip.at(0x10000);
    chip.write(T::kTflg1, static_cast<std::uint8_t>(~c.tflg1));
    chip.write(T::kTflg2, static_cast<std::uint8_t>(~c.tflg2));
    ASSERT_EQ(chip.read(T::kTflg1), c.tflg1);
    ASSERT_EQ(chip.read(T::kTflg2), c.tflg2);
    EXPECT_TRUE(chip.registers.interruptRequest());
    EXPECT_EQ(chip.registers.interruptVector(), c.vector) << int{c.select};
  }

  Hc11Chip unmasked;
  unmasked.core.registers().ccr = 0;
  unmasked.write(0x3C, 0x0);
  EXPECT_EQ(unmasked.read(0x3C) & 0x0F, 0x5) << "PSEL changes only while I is set";
}

TEST(Hc11Timer, SaysWhenItActsNext) {
  Hc11Chip chip;
  EXPECT_EQ(chip.registers.nextEvent(), 8192u) << "the first RTI tick";
  chip.write16(T::kToc1 + 4, 300);
  EXPECT_EQ(chip.registers.nextEvent(), 300u);
  chip.at(300);
  EXPECT_EQ(chip.registers.nextEvent(), 8192u);
}

}  // namespace
}  // namespace boardsim::test
