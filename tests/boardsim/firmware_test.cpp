// The board run by its own firmware (--rom): our test ROMs in roms/,
// assembled by xasm and xasm11 at test time, booted on a pseudo-terminal
// and judged by what they send on the serial line and write to the ports.
//
// The 68HC11 ROMs need the chip's on-chip timer, A/D converter, SCI
// interrupt and illegal-opcode trap; where the machine does not have them
// yet (a port write leaves no trace), those tests are skipped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board_process.h"
#include "boardsim/machine.h"
#include "scratch_assembly.h"

namespace boardsim::test {
namespace {

const ScratchAssembly::Path kRoms = ROMS_DIR;

// A write to PORTB in firmware mode leaves a port write: the machine has
// the 68HC11's on-chip peripherals.
bool hasOnChipPeripherals() {
  Machine machine(personality(BoardKind::m68hc11), MachineMode::firmware);
  Memory& memory = machine.memory();
  const std::uint8_t program[] = {0x86, 0x5A, 0xB7, 0x10, 0x04, 0x20, 0xFE};  // LDAA #$5A; STAA $1004; BRA *
  std::copy(std::begin(program), std::end(program), memory.begin() + 0xE000);
  memory[0xFFFE] = 0xE0;
  memory[0xFFFF] = 0x00;
  machine.powerOn();
  machine.run(100);
  return !machine.takePortWrites().empty();
}

// The board goes to sleep in its poll, as it must while the CPU waits: a
// board spinning at full speed never does.
bool fallsAsleep(const BoardProcess& board) {
  int asleep = 0;
  for (int look = 0; look < 100 && asleep < 3; ++look) {
    asleep = board.state() == 'S' ? asleep + 1 : 0;
    ::usleep(10'000);
  }
  return asleep == 3;
}

#define NEEDS_ON_CHIP_PERIPHERALS()                                                       \
  if (!hasOnChipPeripherals())                                                            \
  GTEST_SKIP() << "the 68HC11's on-chip timer, A/D, SCI interrupt and trap are not in " \
                  "boardsim::Machine yet"

using Firmware = ScratchAssembly;

TEST_F(Firmware, A6800RomTakesSwiThroughItsVectorAndTypedCharactersThroughIrq) {
  const std::string rom = assemble(kRoms / "ACIA6800.ASM").string();
  for (const char* speed : {"2", "max"}) {
    BoardProcess board({"--speed", speed, "--rom", rom});
    board.connect();
    // Nothing of boardsim's own: no banner, no prompt, only what the ROM sends.
    EXPECT_EQ(board.receiveUntil("back\r\n"), "ROM6800 up\r\nSWI\r\nback\r\n") << speed;
    board.send("x");
    EXPECT_EQ(board.receiveUntil("\r\n"), "IRQ x\r\n") << speed;
    EXPECT_TRUE(fallsAsleep(board)) << "a CPU in WAI leaves the host asleep at speed " << speed;
    // Every byte reaches the firmware: NUL, XOFF and XON too.
    board.send(std::string("\x00\x13\x11", 3));
    EXPECT_EQ(board.receiveAtLeast(21), std::string("IRQ \x00\r\nIRQ \x13\r\nIRQ \x11\r\n", 21)) << speed;
    EXPECT_EQ(board.stop(), 0) << speed;
  }
}

TEST_F(Firmware, TwoRomFilesLoadTogether) {
  // The vectors in a file of their own, as a linker might leave them.
  const Path rom = assemble(kRoms / "ACIA6800.ASM");
  std::ifstream in(rom);
  std::ofstream code(dir_ / "code.s19");
  std::ofstream vectors(dir_ / "vectors.s19");
  for (std::string line; std::getline(in, line);) (line.starts_with("S10BFFF8") ? vectors : code) << line << "\n";
  code.close();
  vectors.close();
  BoardProcess board({"--rom", (dir_ / "code.s19").string(), "--rom", (dir_ / "vectors.s19").string()});
  board.connect();
  EXPECT_EQ(board.receiveUntil("back\r\n"), "ROM6800 up\r\nSWI\r\nback\r\n");
}

TEST_F(Firmware, A68hc11RomReadsTheAdcTakesSwiTheSciInterruptAndTheIllegalOpcodeTrap) {
  NEEDS_ON_CHIP_PERIPHERALS();
  BoardProcess board({"--board", "68hc11", "--adc", "0=128,1=255", "--rom", assemble(kRoms / "HC11FW.ASM",
                                                                                     XASM11_PATH).string()});
  board.connect();
  EXPECT_EQ(board.receiveUntil("back\r\n"), "HC11FW up AD 80 FF\r\nSWI\r\nback\r\n");
  board.send("q");
  EXPECT_EQ(board.receiveUntil("\r\n"), "RX q\r\n");
  board.send("!");
  // The illegal opcode sits in the SCI handler; the listing would show its
  // address, the ROM's layout fixes it.
  const std::string trap = board.receiveUntil("\r\n");
  EXPECT_TRUE(trap.starts_with("TRAP at E0")) << trap;
  EXPECT_TRUE(fallsAsleep(board));
}

TEST_F(Firmware, Oc5OnXirqTracesOneInstructionAtATime) {
  NEEDS_ON_CHIP_PERIPHERALS();
  BoardProcess board({"--board", "68hc11", "--rom", assemble(kRoms / "HC11TRAC.ASM", XASM11_PATH).string()});
  board.connect();
  // E100: LDAA #1; NOP; LDX #1234; INX; STAA $10; BRA E100, a step each.
  EXPECT_EQ(board.receiveUntil("done\r\n"),
            "P-E102\r\nP-E103\r\nP-E106\r\nP-E107\r\nP-E109\r\nP-E100\r\nP-E102\r\ndone\r\n");
}

// The stamps of the port writes with bit 7 clear (OC1) or set (RTI).
struct Stamps {
  std::vector<std::uint64_t> oc1;
  std::vector<std::uint64_t> rti;
};

Stamps portBStamps(const std::string& log) {
  Stamps stamps;
  std::istringstream lines(log);
  std::string word, write;
  for (std::uint64_t cycle = 0; lines >> word >> cycle >> write;) {
    if (!write.starts_with("PORTB=$")) continue;
    const unsigned value = std::stoul(write.substr(7), nullptr, 16);
    ((value & 0x80) != 0 ? stamps.rti : stamps.oc1).push_back(cycle);
  }
  return stamps;
}

// The mean period between the first and the last stamp, in E cycles.
double meanPeriod(const std::vector<std::uint64_t>& stamps) {
  return stamps.size() < 2 ? 0 : double(stamps.back() - stamps.front()) / double(stamps.size() - 1);
}

TEST_F(Firmware, TimerInterruptsKeepTheirRateInECyclesAtEverySpeed) {
  NEEDS_ON_CHIP_PERIPHERALS();
  const std::string rom = assemble(kRoms / "HC11TIME.ASM", XASM11_PATH).string();
  for (const char* speed : {"2", "max"}) {
    const std::string ports = (dir_ / (std::string("ports-") + speed)).string();
    BoardProcess board({"--board", "68hc11", "--speed", speed, "--ports", ports, "--rom", rom});
    board.connect();
    ASSERT_EQ(board.receiveUntil("done\r\n"), "done\r\n") << speed;
    const Stamps stamps = portBStamps(readFile(ports));
    ASSERT_EQ(stamps.oc1.size(), 32u) << speed;
    EXPECT_GE(stamps.rti.size(), 14u) << speed;
    // Every interrupt is taken from WAI, so each comes as late after its
    // event as the last, unless the other one's handler delays it a little.
    EXPECT_NEAR(meanPeriod(stamps.oc1), 4096.0, 8) << speed;
    EXPECT_NEAR(meanPeriod(stamps.rti), 8192.0, 16) << speed;
  }
}

}  // namespace
}  // namespace boardsim::test
