// The boards under their own firmware: every SWI, trap and interrupt goes
// through the vectors in memory, a WAI lasts until a source can end it, and
// the evaluation board's OC5-to-XIRQ wiring traces one instruction at a time.
// The programs are ours, written here as bytes with their source beside them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "boardsim/acia6850.h"
#include "boardsim/board_bus.h"
#include "boardsim/machine.h"

namespace boardsim {
namespace {

struct Board {
  explicit Board(BoardKind kind) : machine(personality(kind), MachineMode::firmware) {}
  void load(std::uint16_t address, std::initializer_list<std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) machine.memory()[address++] = byte;
  }
  void vector(std::uint16_t at, std::uint16_t target) {
    machine.memory()[at] = static_cast<std::uint8_t>(target >> 8);
    machine.memory()[at + 1] = static_cast<std::uint8_t>(target);
  }
  std::uint16_t word(std::uint16_t at) const {
    return static_cast<std::uint16_t>(machine.memory()[at] << 8 | machine.memory()[at + 1]);
  }
  std::uint8_t at(std::uint16_t address) const { return machine.memory()[address]; }
  // Loads the program at $E000, the reset vector to it, and powers on.
  void boot(std::initializer_list<std::uint8_t> program) {
    load(0xE000, program);
    vector(0xFFFE, 0xE000);
    machine.powerOn();
  }

  Machine machine;
};

constexpr std::uint8_t kSpin[] = {0x20, 0xFE};  // BRA *

TEST(Firmware, SwiAndIllegalOpcodesGoThroughTheirVectors) {
  struct Case {
    const char* what;
    BoardKind board;
    std::vector<std::uint8_t> code;  // at $E003, after LDS #$00FF
    std::uint16_t vector;            // 0: the board stops
    std::uint16_t stackedPc;
  };
  const Case kCases[] = {
      {"68HC11 SWI", BoardKind::m68hc11, {0x3F}, 0xFFF6, 0xE004},
      {"68HC11 illegal opcode", BoardKind::m68hc11, {0x41}, 0xFFF8, 0xE003},
      {"68HC11 illegal after a prefix", BoardKind::m68hc11, {0x01, 0x18, 0x41}, 0xFFF8, 0xE004},
      {"68HC11 TEST outside test mode", BoardKind::m68hc11, {0x00}, 0xFFF8, 0xE003},
      {"6800 SWI", BoardKind::m6800, {0x01, 0x3F}, 0xFFFA, 0xE005},
      {"6800 undefined opcode", BoardKind::m6800, {0x41}, 0, 0xE003},
  };
  for (const Case& c : kCases) {
    Board board(c.board);
    board.load(0xE000, {0x8E, 0x00, 0xFF});  // LDS #$00FF
    for (std::size_t i = 0; i < c.code.size(); ++i) board.machine.memory()[0xE003 + i] = c.code[i];
    board.load(0xE100, {kSpin[0], kSpin[1]});
    if (c.vector != 0) board.vector(c.vector, 0xE100);
    board.vector(0xFFFE, 0xE000);
    board.machine.powerOn();
    const Outcome outcome = board.machine.run(200);
    if (c.vector == 0) {
      EXPECT_EQ(outcome, Outcome::illegalOpcode) << c.what;
      EXPECT_EQ(board.machine.registers().pc, c.stackedPc) << c.what;
      continue;
    }
    EXPECT_EQ(outcome, Outcome::sliceDone) << c.what;
    EXPECT_EQ(board.machine.registers().pc, 0xE100) << c.what;
    // PC is stacked first, at $00FE-$00FF.
    EXPECT_EQ(board.word(0x00FE), c.stackedPc) << c.what;
    EXPECT_EQ(board.machine.registers().ccr & cpu::kIrqMask, cpu::kIrqMask) << c.what;
  }
}

// A trace in the board's monitor style: the XIRQ handler notes the stacked
// PC, lets the OC5 pin go high, and sets OC5 to pull it low again 22
// cycles after it reads TCNT: during the first instruction after its RTI.
TEST(Firmware, Oc5WiredToXirqTracesExactlyOneInstructionAtATime) {
  Board board(BoardKind::m68hc11);
  board.load(0xE000, {
                         0x8E, 0x00, 0xFF,  // E000 LDS  #$00FF
                         0xCC, 0x00, 0x10,  // E003 LDD  #$0010   the notes' pointer
                         0xDD, 0x00,        // E006 STD  $00
                         0x86, 0x02,        // E008 LDAA #$02     OC5 clears its pin
                         0xB7, 0x10, 0x20,  // E00A STAA TCTL1
                         0x86, 0x08,        // E00D LDAA #$08
                         0xB7, 0x10, 0x0B,  // E00F STAA CFORC    now: XIRQ asserted, X still masks it
                         0x07,              // E012 TPA
                         0x84, 0xBF,        // E013 ANDA #$BF
                         0x06,              // E015 TAP          X clear: taken before the JMP
                         0x7E, 0xE1, 0x00,  // E016 JMP  $E100
                     });
  board.load(0xE100, {
                         0x86, 0x01,        // E100 LDAA #1
                         0xCE, 0x12, 0x34,  // E102 LDX  #$1234
                         0x18, 0x08,        // E105 INY
                         0x08,              // E107 INX
                         0x7C, 0x00, 0x80,  // E108 INC  $0080
                         0x20, 0xF3,        // E10B BRA  $E100
                     });
  board.load(0xE200, {
                         0x30,                    // E200 TSX
                         0xEC, 0x07,              //      LDD  7,X     the stacked PC
                         0x18, 0xDE, 0x00,        //      LDY  $00
                         0x18, 0xED, 0x00,        //      STD  0,Y
                         0x18, 0x08, 0x18, 0x08,  //      INY; INY
                         0x18, 0xDF, 0x00,        //      STY  $00
                         0x86, 0x03,              //      LDAA #$03    OC5 sets its pin
                         0xB7, 0x10, 0x20,        //      STAA TCTL1
                         0x86, 0x08,              //      LDAA #$08
                         0xB7, 0x10, 0x0B,        //      STAA CFORC   PA3 high: XIRQ released
                         0x18, 0x8C, 0x00, 0x30,  //      CPY  #$0030  sixteen notes are enough
                         0x24, 0x0E,              //      BHS  done
                         0x86, 0x02,              //      LDAA #$02
                         0xB7, 0x10, 0x20,        //      STAA TCTL1
                         0xFC, 0x10, 0x0E,        //      LDD  TCNT
                         0xC3, 0x00, 0x16,        //      ADDD #22
                         0xFD, 0x10, 0x1E,        //      STD  TOC5
                         0x3B,                    // done RTI
                     });
  board.vector(0xFFF4, 0xE200);
  board.vector(0xFFFE, 0xE000);
  board.machine.powerOn();
  board.machine.run(5000);

  const std::uint16_t expected[] = {0xE016, 0xE100, 0xE102, 0xE105, 0xE107, 0xE108, 0xE10B, 0xE100,
                                    0xE102, 0xE105, 0xE107, 0xE108, 0xE10B, 0xE100, 0xE102, 0xE105};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(board.word(static_cast<std::uint16_t>(0x10 + 2 * i)), expected[i]) << "note " << i;
  }
  EXPECT_GT(board.at(0x80), 2) << "once the notes are full, the program runs free";
}

TEST(Firmware, XirqOutranksAPendingTimerInterrupt) {
  Board board(BoardKind::m68hc11);
  board.boot({
      0x8E, 0x00, 0xFF,  // LDS  #$00FF
      0x86, 0x40,        // LDAA #$40
      0xB7, 0x10, 0x22,  // STAA TMSK1   OC2 interrupts
      0xCC, 0x00, 0x80,  // LDD  #$0080
      0xFD, 0x10, 0x18,  // STD  TOC2    matches at once
      0x86, 0x02,        // LDAA #$02
      0xB7, 0x10, 0x20,  // STAA TCTL1
      0x86, 0x08,        // LDAA #$08
      0xB7, 0x10, 0x0B,  // STAA CFORC   PA3 low: XIRQ
      0xCE, 0x00, 0x40,  // LDX  #$40
      0x09,              // DEX
      0x26, 0xFD,        // BNE  *-1     past the OC2 match
      0x4F,              // CLRA
      0x06,              // TAP          I and X clear at once
      0x20, 0xFE,        // BRA  *
  });
  board.load(0xE200, {0x86, 0x58, 0x97, 0x60, 0x20, 0xFE});  // LDAA #'X'; STAA $60; BRA *
  board.load(0xE300, {0x86, 0x32, 0x97, 0x61, 0x20, 0xFE});  // LDAA #'2'; STAA $61; BRA *
  board.vector(0xFFF4, 0xE200);
  board.vector(0xFFE6, 0xE300);
  board.machine.run(2000);
  EXPECT_EQ(board.at(0x60), 'X');
  EXPECT_EQ(board.at(0x61), 0) << "XIRQ masks I: the compare waits";
}

constexpr std::initializer_list<std::uint8_t> kSciReceiver = {
    0x8E, 0x00, 0xFF,  // LDS  #$00FF
    0x86, 0x30,        // LDAA #$30
    0xB7, 0x10, 0x2B,  // STAA BAUD    9600
    0x86, 0x2C,        // LDAA #$2C
    0xB7, 0x10, 0x2D,  // STAA SCCR2   RIE, TE, RE
    0x0E,              // CLI
    0x3E,              // WAI
    0x20, 0xFD,        // BRA  the WAI
};
constexpr std::initializer_list<std::uint8_t> kSciHandler = {
    0xB6, 0x10, 0x2E,  // LDAA SCSR
    0xB6, 0x10, 0x2F,  // LDAA SCDR
    0x97, 0x60,        // STAA $60
    0x3B,              // RTI
};
constexpr std::initializer_list<std::uint8_t> kRunning = {0x20, 0xFE};  // BRA *

TEST(Firmware, ATypedByteInterruptsThroughTheSciVectorACharacterTimeLater) {
  Board board(BoardKind::m68hc11);
  board.boot(kSciReceiver);
  board.load(0xE400, kSciHandler);
  board.vector(0xFFD6, 0xE400);
  EXPECT_EQ(board.machine.run(5000), Outcome::sliceDone);
  EXPECT_TRUE(board.machine.sleeping()) << "only a typed byte can end this WAI";
  board.machine.line().type('k');
  board.machine.run(2000);
  EXPECT_EQ(board.at(0x60), 0) << "still on the wire";
  board.machine.run(200);
  EXPECT_EQ(board.at(0x60), 'k');
}

// While the host rests with the firmware in WAI, the board's clocks run on
// and TCNT counts that time; a CPU that runs is not moved on.
TEST(Firmware, TheHostsRestPassesOnlyWhileTheCpuWaits) {
  struct Case {
    const char* what;
    const std::initializer_list<std::uint8_t>* program;
    std::uint64_t passed;
  };
  const Case kCases[] = {
      {"in WAI", &kSciReceiver, 100000},
      {"running", &kRunning, 0},
  };
  for (const Case& c : kCases) {
    Board board(BoardKind::m68hc11);
    board.boot(*c.program);
    board.machine.run(5000);
    const std::uint64_t before = board.machine.cycles();
    board.machine.passIdleTime(100000);
    EXPECT_EQ(board.machine.cycles() - before, c.passed) << c.what;
  }
}

TEST(Firmware, AWaiLastsUntilATimerEndsItAndStopsWhenNothingCan) {
  struct Case {
    const char* what;
    BoardKind board;
    std::uint8_t mask;  // TMSK2, RTII
    Outcome outcome;
  };
  const Case kCases[] = {
      {"RTI interrupts on", BoardKind::m68hc11, 0x40, Outcome::sliceDone},
      {"no source", BoardKind::m68hc11, 0x00, Outcome::waitForInterrupt},
      {"6800, no source", BoardKind::m6800, 0x00, Outcome::waitForInterrupt},
  };
  for (const Case& c : kCases) {
    Board board(c.board);
    board.boot({
        0x8E, 0x00, 0xFF,  // LDS  #$00FF
        0x86, c.mask,      // LDAA #mask
        0xB7, 0x10, 0x24,  // STAA TMSK2 (plain memory on the 6800)
        0x0E,              // CLI
        0x3E,              // WAI
        0x86, 0xAA,        // LDAA #$AA
        0x97, 0x62,        // STAA $62
        0x20, 0xFE,        // BRA  *
    });
    board.load(0xE500, {0x86, 0x40, 0xB7, 0x10, 0x25, 0x3B});  // LDAA #$40; STAA TFLG2; RTI
    board.vector(0xFFF0, 0xE500);
    EXPECT_EQ(board.machine.run(20000), c.outcome) << c.what;
    EXPECT_EQ(board.at(0x62), c.mask != 0 ? 0xAA : 0) << c.what;
    EXPECT_FALSE(board.machine.sleeping()) << c.what;
  }
}

// The clocks run on in WAI: the byte behind the SCI's shifter still goes
// out, whether or not anything can end the wait.
TEST(Firmware, TheSciSendsItsLastByteWhileTheCpuWaits) {
  struct Case {
    const char* what;
    std::uint8_t sccr2;
    std::uint8_t unmask;  // CLI, or NOP
    Outcome outcome;
    bool sleeping;
  };
  const Case kCases[] = {
      {"every interrupt masked", 0x08, 0x01, Outcome::waitForInterrupt, false},
      {"receive interrupts on", 0x2C, 0x0E, Outcome::sliceDone, true},
  };
  for (const Case& c : kCases) {
    Board board(BoardKind::m68hc11);
    board.boot({
        0x8E, 0x00, 0xFF,  // LDS  #$00FF
        0x86, c.sccr2,     // LDAA #sccr2
        0xB7, 0x10, 0x2D,  // STAA SCCR2
        0x86, 'a',         // LDAA #'a'
        0xB7, 0x10, 0x2F,  // STAA SCDR: into the shifter
        0x86, 'b',         // LDAA #'b'
        0xB7, 0x10, 0x2F,  // STAA SCDR: waits for it
        c.unmask,          // CLI or NOP
        0x3E,              // WAI
        0x20, 0xFE,        // BRA  *
    });
    EXPECT_EQ(board.machine.run(20000), c.outcome) << c.what;
    EXPECT_EQ(board.machine.line().sent, "ab") << c.what;
    EXPECT_EQ(board.machine.sleeping(), c.sleeping) << c.what;
  }
}

TEST(Firmware, TheCopResetsThroughItsVectorOnceConfigEnablesIt) {
  Board board(BoardKind::m68hc11);
  board.boot({0x86, 0x09, 0xB7, 0x10, 0x3F, 0x20, 0xFE});  // LDAA #$09; STAA CONFIG; BRA *
  board.load(0xE600, {kSpin[0], kSpin[1]});
  board.vector(0xFFFA, 0xE600);
  board.machine.run(40000);
  EXPECT_EQ(board.machine.registers().pc, 0xE005) << "NOCOP until the next reset";
  board.machine.powerOn();
  board.machine.run(32000);
  EXPECT_EQ(board.machine.registers().pc, 0xE005);
  board.machine.run(1000);
  EXPECT_EQ(board.machine.registers().pc, 0xE600);
}

TEST(Firmware, The6800TakesTheAciaIrqAndNmiThroughTheirVectors) {
  Board board(BoardKind::m6800);
  board.boot({
      0x8E, 0x00, 0xFF,  // LDS  #$00FF
      0x86, 0x03,        // LDAA #$03
      0xB7, 0x80, 0x04,  // STAA $8004   master reset
      0x86, 0x95,        // LDAA #$95
      0xB7, 0x80, 0x04,  // STAA $8004   receive interrupts, 8N1, /16
      0x0E,              // CLI
      0x20, 0xFE,        // BRA  *
  });
  board.load(0xE100, {0xB6, 0x80, 0x05, 0x97, 0x60, 0x3B});  // LDAA $8005; STAA $60; RTI
  board.load(0xE200, {0x86, 0x4E, 0x97, 0x61, 0x3B});        // LDAA #'N'; STAA $61; RTI
  board.vector(0xFFF8, 0xE100);
  board.vector(0xFFFC, 0xE200);
  board.machine.run(100);
  board.machine.line().type('m');
  board.machine.run(100);
  EXPECT_EQ(board.at(0x60), 'm');
  board.machine.nmi();
  board.machine.run(100);
  EXPECT_EQ(board.at(0x61), 'N');
  EXPECT_EQ(board.machine.registers().pc, 0xE00E);
}

TEST(Firmware, TheAciasMasterResetClearsItsReceiverAndStatus) {
  Memory memory{};
  SerialLine line;
  Acia6850 acia(0x8004, line);
  BoardBus bus(memory, acia);
  cpu::Core core(cpu::Model::m6800, bus);
  acia.connect(core, true);
  acia.reset();
  EXPECT_EQ(acia.read(0), Acia6850::kTransmitEmpty) << "usable from power-on";
  acia.write(0, 0x95);
  line.type('a');
  line.type('b');
  EXPECT_EQ(acia.read(0), Acia6850::kTransmitEmpty | Acia6850::kReceiveFull | Acia6850::kInterruptRequest);
  acia.write(0, Acia6850::kMasterReset);
  EXPECT_EQ(acia.read(0), 0);
  EXPECT_FALSE(acia.interruptRequest());
  acia.write(1, 'x');
  EXPECT_EQ(line.sent, "") << "nothing sent while held";
  acia.write(0, 0x15);
  EXPECT_EQ(acia.read(0), Acia6850::kTransmitEmpty | Acia6850::kReceiveFull);
  EXPECT_EQ(acia.read(1), 'b') << "the receiver's byte went with the reset";
}

}  // namespace
}  // namespace boardsim
