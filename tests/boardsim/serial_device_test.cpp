// The boards' serial chips as a program sees their registers, and the bus
// that lays them over the memory.
#include <gtest/gtest.h>

#include "boardsim/acia6850.h"
#include "boardsim/board_bus.h"
#include "boardsim/sci68hc11.h"

namespace boardsim {
namespace {

TEST(SerialLine, KeepsABoundedNumberOfUnreadTypedBytes) {
  SerialLine line;
  // The cast makes the bytes count up from 0. The ten beyond the limit are dropped, not the oldest
  // ones, so the first take below still gives 0.
  for (std::size_t i = 0; i < SerialLine::kMaxWaiting + 10; ++i) line.type(static_cast<std::uint8_t>(i));
  EXPECT_EQ(line.received.size(), SerialLine::kMaxWaiting);
  EXPECT_EQ(line.take(), 0);
  line.type('z');
  EXPECT_EQ(line.received.back(), 'z') << "room again once the program reads";
}

TEST(Acia6850, ShowsTypedBytesInItsStatusAndSendsWhatIsWritten) {
  SerialLine line;
  Acia6850 acia(0x8004, line);
  // Registers are addressed by their offset from the base: 0 is control and status, 1 is data.
  EXPECT_EQ(acia.read(0), Acia6850::kTransmitEmpty);
  line.received.push_back('x');
  line.received.push_back(0xC1);
  // Reading the status takes nothing from the line; only the data reads below use up the two
  // bytes.
  EXPECT_EQ(acia.read(0), Acia6850::kTransmitEmpty | Acia6850::kReceiveFull);
  EXPECT_EQ(acia.read(1), 'x');
  EXPECT_EQ(acia.read(1), 0xC1) << "the data register keeps all eight bits";
  EXPECT_EQ(acia.read(0), Acia6850::kTransmitEmpty);
  EXPECT_EQ(acia.read(1), 0xC1) << "an empty receiver repeats the last byte";
  acia.write(0, 0x03);  // master reset: sends nothing, drops nothing
  acia.write(1, 'o');
  acia.write(1, 'k');
  EXPECT_EQ(line.sent, "ok");
}

TEST(Acia6850, AsksForAnInterruptAsItsControlRegisterSays) {
  struct Case {
    std::uint8_t control;
    bool typed;
    bool request;
  };
  // Bit 7 enables receive interrupts. Bits 6 and 5 enable transmit interrupts only as 01: 35 hex
  // has 01 there, 55 hex has 10.
  constexpr Case kCases[] = {
      {0x15, true, false},   // no interrupts
      {0x95, false, false},  // receive interrupts, nothing typed
      {0x95, true, true},    // receive interrupts, a byte waits
      {0x35, false, true},   // transmit interrupts: the transmitter is always empty
      {0x55, false, false},  // RTS high, transmit interrupts off
  };
  for (const Case& c : kCases) {
    SerialLine line;
    // The byte arrives before the control register is written, so the request has to follow from
    // the present state and not from the moment of arrival.
    if (c.typed) line.type('x');
    Acia6850 acia(0x8004, line);
    acia.write(0, c.control);
    EXPECT_EQ(acia.interruptRequest(), c.request) << int{c.control};
    EXPECT_EQ((acia.read(0) & Acia6850::kInterruptRequest) != 0, c.request) << int{c.control};
    // Depends on the control register alone: with 95 hex and nothing typed it is true, although no
    // request is pending yet.
    EXPECT_EQ(acia.interruptsOnInput(), (c.control & 0x80) != 0) << int{c.control};
  }
}

TEST(Sci68hc11, StartsAsTheMonitorLeftItAndObeysTeAndRe) {
  SerialLine line;
  Sci68hc11 sci(0x102B, line);
  EXPECT_EQ(sci.read(Sci68hc11::kBaud), 0x30);
  // Both directions are on from the start, so a program can use the line without setting up the
  // chip.
  EXPECT_EQ(sci.read(Sci68hc11::kSccr2), Sci68hc11::kTransmitterOn | Sci68hc11::kReceiverOn);
  constexpr std::uint8_t kIdleStatus = Sci68hc11::kTransmitEmpty | Sci68hc11::kTransmitDone;
  EXPECT_EQ(sci.read(Sci68hc11::kScsr), kIdleStatus);

  line.received.push_back('a');
  line.received.push_back('b');
  EXPECT_EQ(sci.read(Sci68hc11::kScsr), kIdleStatus | Sci68hc11::kReceiveFull);
  EXPECT_EQ(sci.read(Sci68hc11::kScdr), 'a');
  sci.write(Sci68hc11::kScdr, '1');

  // The b stays waiting on the line while the receiver is off. Reads repeat the last byte, a, and
  // the b arrives once RE is set again.
  sci.write(Sci68hc11::kSccr2, 0);  // transmitter and receiver off
  EXPECT_EQ(sci.read(Sci68hc11::kScsr), kIdleStatus) << "no RDRF with RE off";
  EXPECT_EQ(sci.read(Sci68hc11::kScdr), 'a') << "nothing taken with RE off";
  sci.write(Sci68hc11::kScdr, '2');
  sci.write(Sci68hc11::kScsr, 0xFF);  // read-only

  sci.write(Sci68hc11::kSccr2, Sci68hc11::kTransmitterOn | Sci68hc11::kReceiverOn);
  EXPECT_EQ(sci.read(Sci68hc11::kScdr), 'b');
  sci.write(Sci68hc11::kScdr, '3');
  sci.write(Sci68hc11::kBaud, 0x33);
  EXPECT_EQ(sci.read(Sci68hc11::kBaud), 0x33);
  // The 2 was written with the transmitter off. It is dropped, not held back until TE returns.
  EXPECT_EQ(line.sent, "13");
}

TEST(BoardBus, LaysTheDeviceOverItsAddressesOnly) {
  Memory memory{};
  SerialLine line;
  Sci68hc11 sci(0x102B, line);
  // The device starts at 102B and its data register is at 102F. The writes to 102A and 1030 test
  // the addresses just outside on either side.
  BoardBus bus(memory, sci);
  bus.write(0x102A, 0x55);  // the register below BAUD: plain storage
  bus.write(0x102F, 'z');   // SCDR
  bus.write(0x1030, 0x66);
  EXPECT_EQ(memory[0x102A], 0x55);
  // A write to a device address must not reach the memory underneath as well.
  EXPECT_EQ(memory[0x102F], 0x00);
  EXPECT_EQ(memory[0x1030], 0x66);
  EXPECT_EQ(line.sent, "z");
  EXPECT_EQ(bus.read(0x102B), 0x30);
  EXPECT_EQ(bus.read(0x102A), 0x55);
}

}  // namespace
}  // namespace boardsim
