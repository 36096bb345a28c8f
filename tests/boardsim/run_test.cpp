// G, P, T and BR on small programs typed in with MM, on both boards: what
// the program sends and reads through its serial line, and why it stopped.
#include <gtest/gtest.h>

#include <string>

#include "boardsim/monitor.h"
#include "monitor_session.h"

namespace boardsim::test {
namespace {

MonitorSettings quiet(BoardKind board) { return MonitorSettings{false, ">", 0, board}; }

// 1000: LDAA #'H'; JSR OUTEEE; LDAA #'I'; JSR OUTEEE; JSR INEEE; INCA;
// JSR OUTEEE; SWI; then at 1012: LDAA #'!'; JSR OUTEEE; SWI.
constexpr const char* kGreeter = "86 48 BD E1 D1 86 49 BD E1 D1 BD E1 AC 4C BD E1 D1 3F 86 21 BD E1 D1 3F";

TEST(Run, ProgramTalksThroughTheCharacterRoutinesAndStopsAtSwi) {
  Monitor monitor{quiet(BoardKind::m6800)};
  monitor.receive(storeKeys("1000", kGreeter));
  EXPECT_EQ(monitor.receive("G 1000\r"), "\r\n");
  EXPECT_TRUE(monitor.running());
  EXPECT_EQ(runToStop(monitor), "HI");
  EXPECT_TRUE(monitor.running());
  EXPECT_FALSE(monitor.runnable()) << "INEEE waits for a typed character";
  EXPECT_EQ(monitor.receive("a"), "");
  // INEEE echoes the a, the program sends the b; SWI stops with PC after it.
  EXPECT_EQ(runToStop(monitor), "ab\r\nP-1012 X-0000 A-62 B-00 C-D0 S-A042\r\n>");
  EXPECT_FALSE(monitor.running());
  // G without an address carries on behind the SWI.
  EXPECT_EQ(monitor.receive("G\r"), "\r\n");
  EXPECT_EQ(runToStop(monitor), "!\r\nP-1018 X-0000 A-21 B-00 C-D0 S-A042\r\n>");
}

TEST(Run, GAloneStartsAtTheAddressOfTheLoadsS9) {
  Monitor monitor{quiet(BoardKind::m6800)};
  monitor.receive("LOAD T\rS1061000862A3FFA\rS9030000FC\r");
  EXPECT_EQ(monitor.receive("RM\r.\r"),
            "\r\nP-0000 X-0000 A-00 B-00 C-D0 S-A042\r\nP-0000 \r\n"
            "P-0000 X-0000 A-00 B-00 C-D0 S-A042\r\n>")
      << "S9 0000 names no start";
  monitor.receive("LOAD T\rS1061000862A3FFA\rS9031000EC\r");
  monitor.receive("G\r");
  EXPECT_EQ(runToStop(monitor), "\r\nP-1003 X-0000 A-2A B-00 C-D0 S-A042\r\n>");
}

TEST(Run, StopsAtBreakpointsAndProceeds) {
  Monitor monitor{quiet(BoardKind::m6800)};
  monitor.receive(storeKeys("1000", kGreeter));
  monitor.receive("BR 1005 100A\r");
  monitor.receive("G 1000\r");
  EXPECT_EQ(runToStop(monitor), "H\r\nP-1005 X-0000 A-48 B-00 C-D0 S-A042\r\n>");
  EXPECT_EQ(monitor.receive("P\r"), "\r\n");
  EXPECT_EQ(runToStop(monitor), "I\r\nP-100A X-0000 A-49 B-00 C-D0 S-A042\r\n>");
  monitor.receive("BR -\r");
  monitor.receive("P\r");
  monitor.receive("x");
  EXPECT_EQ(runToStop(monitor), "xy\r\nP-1012 X-0000 A-79 B-00 C-D0 S-A042\r\n>");
  // G at a breakpoint's address starts there instead of stopping at once.
  monitor.receive("BR 1000\r");
  monitor.receive("G 1000\r");
  monitor.receive("z");
  EXPECT_EQ(runToStop(monitor), "HIz{\r\nP-1012 X-0000 A-7B B-00 C-D0 S-A042\r\n>");
}

TEST(Run, EscapeOrCtrlCStopsAProgramThatNeverEnds) {
  for (const char* stopKey : {"\x1b", "\x03"}) {
    Monitor monitor{quiet(BoardKind::m6800)};
    monitor.receive(storeKeys("1000", "20 FE"));  // BRA *
    monitor.receive("G 1000\r");
    for (int slice = 0; slice < 10; ++slice) EXPECT_EQ(monitor.runSlice(1000), "");
    EXPECT_TRUE(monitor.runnable());
    EXPECT_EQ(monitor.receive(stopKey), "\r\nStopped\r\nP-1000 X-0000 A-00 B-00 C-D0 S-A042\r\n>");
    EXPECT_FALSE(monitor.running());
    EXPECT_EQ(monitor.receive("MD 1000 2\r"), "\r\n1000  20 FE\r\n>") << "the monitor answers again";
  }
}

TEST(Run, AciaReceiveInterruptsWakeAProgramInWai) {
  Monitor monitor{quiet(BoardKind::m6800)};
  // 1000: LDS #$0100; LDX #$1020; STX $FFF8 (the IRQ vector); LDAA #$80;
  // STAA $8004 (receive interrupts on); CLI; WAI; BRA to the WAI.
  // 1020: LDAA $8005; JSR OUTEEE; CMPA #'q'; BNE to the RTI; SWI; RTI.
  monitor.receive(storeKeys("1000", "8E 01 00 CE 10 20 FF FF F8 86 80 B7 80 04 0E 3E 20 FD"));
  monitor.receive(storeKeys("1020", "B6 80 05 BD E1 D1 81 71 26 01 3F 3B"));
  monitor.receive("G 1000\r");
  EXPECT_EQ(runToStop(monitor), "");
  EXPECT_FALSE(monitor.runnable()) << "WAI waits for a typed character";
  monitor.receive("ab");
  EXPECT_EQ(runToStop(monitor), "ab");
  EXPECT_FALSE(monitor.runnable());
  monitor.receive("q");
  EXPECT_EQ(runToStop(monitor), "q\r\nP-102B X-1020 A-71 B-00 C-D4 S-00F9\r\n>");
}

TEST(Run, NamesWhyAProgramStopped) {
  struct Case {
    BoardKind board;
    const char* program;  // at 2000, clear of the 68HC11's registers; started with G 2000
    const char* stop;
  };
  const Case kCases[] = {
      {BoardKind::m6800, "01 41",
       "\r\nIllegal opcode 41 at 2001\r\nP-2001 X-0000 A-00 B-00 C-D0 S-A042\r\n>"},
      {BoardKind::m68hc11, "18 41",
       "\r\nIllegal opcode 18 at 2000\r\nP-2000 Y-0000 X-0000 A-00 B-00 C-D0 S-0041\r\n>"},
      {BoardKind::m6800, "8E 01 00 3E",
       "\r\nWAI: no interrupt can come; stopped\r\n"
       "P-2004 X-0000 A-00 B-00 C-D0 S-00F9\r\n>"},
  };
  for (const Case& c : kCases) {
    Monitor monitor{quiet(c.board)};
    monitor.receive(storeKeys("2000", c.program));
    monitor.receive("G 2000\r");
    EXPECT_EQ(runToStop(monitor), c.stop) << c.program;
    EXPECT_FALSE(monitor.running()) << c.program;
  }
}

TEST(Run, TracesInstructionsWithTheRegistersAfterEach) {
  Monitor monitor{quiet(BoardKind::m6800)};
  monitor.receive(storeKeys("1000", kGreeter));
  monitor.receive("RM\r1000\r.\r");
  EXPECT_EQ(monitor.receive("T 3\r"),
            "\r\n"
            "1000  LDAA #$48       P-1002 X-0000 A-48 B-00 C-D0 S-A042\r\n"
            "1002  JSR $E1D1       P-E1D1 X-0000 A-48 B-00 C-D0 S-A040\r\n"
            "H\r\n"
            "E1D1  OUTEEE          P-1005 X-0000 A-48 B-00 C-D0 S-A042\r\n"
            ">");
  EXPECT_EQ(monitor.receive("T\r"), "\r\n1005  LDAA #$49       P-1007 X-0000 A-49 B-00 C-D0 S-A042\r\n>");
  monitor.receive("T 2\r");
  EXPECT_EQ(monitor.receive("T 2\r"),
            "\r\n100A  JSR $E1AC       P-E1AC X-0000 A-49 B-00 C-D0 S-A040\r\n"
            "The program waits for a typed character: run it with G\r\n"
            "P-E1AC X-0000 A-49 B-00 C-D0 S-A040\r\n>");
  EXPECT_EQ(monitor.receive("T 0\r"), "\r\nWhat?\r\n>");
  EXPECT_EQ(monitor.receive("T 100\r"), "\r\nWhat?\r\n>");
}

}  // namespace
}  // namespace boardsim::test
