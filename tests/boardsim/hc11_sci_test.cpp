// The 68HC11's SCI at its baud rate, as under the board's own firmware: the
// transmitter's TDRE and TC, received bytes a character time apart, the
// status-then-data clearing of RDRF, IDLE and OR, and its interrupts.
#include <gtest/gtest.h>

#include "tests/boardsim/hc11_chip.h"

namespace boardsim::test {
namespace {

constexpr std::uint16_t kBaud = 0x2B, kSccr1 = 0x2C, kSccr2 = 0x2D, kScsr = 0x2E, kScdr = 0x2F;
constexpr std::uint8_t kTdre = 0x80, kTc = 0x40, kRdrf = 0x20, kIdle = 0x10, kOr = 0x08;
constexpr std::uint8_t kTe = 0x08, kRe = 0x04;
constexpr std::uint64_t k9600 = 2080;  // E cycles of a character at BAUD $30, E = 2 MHz

Hc11Chip& started(Hc11Chip& chip, std::uint8_t sccr2) {
  chip.write(kBaud, 0x30);
  chip.write(kSccr2, sccr2);
  return chip;
}

TEST(Hc11Sci, SendsACharacterTimeApartAtTheRateBaudAndMSet) {
  struct Case {
    std::uint8_t baud, sccr1;
    std::uint64_t character;
  };
  constexpr Case kCases[] = {
      {0x30, 0x00, k9600},      // /13, 10 bits of 16 clocks
      {0x33, 0x00, 8 * k9600},  // /13 /8: 1200 baud
      {0x00, 0x00, 160},        // /1
      {0x10, 0x00, 480},        // /3
      {0x30, 0x10, 2288},       // nine data bits
  };
  for (const Case& c : kCases) {
    Hc11Chip chip;
    chip.write(kBaud, c.baud);
    chip.write(kSccr1, c.sccr1);
    chip.write(kSccr2, kTe);
    EXPECT_EQ(chip.read(kScsr), kTdre | kTc);
    chip.at(100);
    chip.write(kScdr, 'a');
    EXPECT_EQ(chip.line.sent, "a") << "shown as it starts";
    EXPECT_EQ(chip.read(kScsr), kTdre) << "in the shifter: TDRE, no TC";
    chip.write(kScdr, 'b');
    EXPECT_EQ(chip.read(kScsr), 0) << "waiting for the shifter";
    chip.at(100 + c.character - 1);
    EXPECT_EQ(chip.line.sent, "a");
    chip.at(100 + c.character);
    EXPECT_EQ(chip.line.sent, "ab") << int{c.baud};
    EXPECT_EQ(chip.read(kScsr), kTdre);
    chip.at(100 + 2 * c.character - 1);
    EXPECT_EQ(chip.read(kScsr), kTdre);
    chip.at(100 + 2 * c.character);
    EXPECT_EQ(chip.read(kScsr), kTdre | kTc) << int{c.baud};
  }
}

TEST(Hc11Sci, ReceivesACharacterTimeApartAndClearsByStatusThenData) {
  Hc11Chip chip;
  started(chip, kTe | kRe);
  chip.line.type('x');
  chip.line.type('y');
  chip.at(0);  // the receiver sees the line
  chip.at(k9600 - 1);
  EXPECT_EQ(chip.read(kScsr), kTdre | kTc);
  chip.at(k9600);
  EXPECT_EQ(chip.read(kScsr), kTdre | kTc | kRdrf);
  EXPECT_EQ(chip.read(kScdr), 'x');
  EXPECT_EQ(chip.read(kScsr), kTdre | kTc) << "SCSR then SCDR clears RDRF";

  chip.at(2 * k9600);
  EXPECT_EQ(chip.read(kScdr), 'y');
  EXPECT_EQ(chip.read(kScsr) & kRdrf, kRdrf) << "SCDR alone leaves RDRF";
  EXPECT_EQ(chip.read(kScdr), 'y');
  EXPECT_EQ(chip.read(kScsr) & kRdrf, 0);

  chip.at(3 * k9600 - 1);
  EXPECT_EQ(chip.read(kScsr) & kIdle, 0);
  chip.at(3 * k9600);
  EXPECT_EQ(chip.read(kScsr) & kIdle, kIdle) << "a quiet character time after the last";
  chip.read(kScdr);
  EXPECT_EQ(chip.read(kScsr) & kIdle, 0);
  chip.at(10 * k9600);
  EXPECT_EQ(chip.read(kScsr) & kIdle, 0) << "once per quiet spell";
}

TEST(Hc11Sci, LosesAByteThatArrivesBeforeTheLastWasTakenAndSaysSo) {
  Hc11Chip chip;
  started(chip, kRe);
  for (const char c : {'p', 'q', 'r'}) chip.line.type(static_cast<std::uint8_t>(c));
  chip.at(0);
  chip.at(2 * k9600);
  EXPECT_EQ(chip.read(kScsr), kTdre | kTc | kRdrf | kOr);
  EXPECT_EQ(chip.read(kScdr), 'p') << "the first stays";
  EXPECT_EQ(chip.read(kScsr) & (kRdrf | kOr), 0);
  chip.at(3 * k9600);
  EXPECT_EQ(chip.read(kScsr), kTdre | kTc | kRdrf);
  EXPECT_EQ(chip.read(kScdr), 'r');
}

TEST(Hc11Sci, AsksThroughItsOwnVectorForWhatSccr2Enables) {
  struct Case {
    const char* what;
    std::uint8_t sccr2;
    bool typed;
    std::uint64_t at;
    bool request;
  };
  constexpr std::uint8_t kTie = 0x80, kTcie = 0x40, kRie = 0x20, kIlie = 0x10;
  const Case kCases[] = {
      {"TIE, TDRE", kTie | kTe, false, 0, true},
      {"TCIE, TC", kTcie | kTe, false, 0, true},
      {"RIE, nothing yet", kRie | kRe, true, k9600 - 1, false},
      {"RIE, RDRF", kRie | kRe, true, k9600, true},
      {"ILIE, not yet idle", kIlie | kRe, true, 2 * k9600 - 1, false},
      {"ILIE, IDLE", kIlie | kRe, true, 2 * k9600, true},
      {"RDRF, no RIE", kRe, true, k9600, false},
  };
  for (const Case& c : kCases) {
    Hc11Chip chip;
    started(chip, c.sccr2);
    if (c.typed) chip.line.type('z');
    chip.at(0);
    chip.at(c.at);
    EXPECT_EQ(chip.registers.interruptRequest(), c.request) << c.what;
    if (c.request) {
      EXPECT_EQ(chip.registers.interruptVector(), 0xFFD6) << c.what;
    }
  }
}

TEST(Hc11Sci, UnderTheBoardsMonitorIsAsFastAsTheProgramAndLosesNothing) {
  Hc11Chip chip(false);
  chip.write(kSccr2, kTe | kRe);
  chip.write(kScdr, '1');
  chip.write(kScdr, '2');
  EXPECT_EQ(chip.line.sent, "12");
  for (const char c : {'a', 'b'}) chip.line.type(static_cast<std::uint8_t>(c));
  EXPECT_EQ(chip.read(kScsr), kTdre | kTc | kRdrf);
  EXPECT_EQ(chip.read(kScdr), 'a');
  EXPECT_EQ(chip.read(kScdr), 'b');
}

}  // namespace
}  // namespace boardsim::test
