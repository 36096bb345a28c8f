#include "boardsim/monitor.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace boardsim {
namespace {

// The reply for the 6800 board at its default speed, compared to the letter. It ends before the
// prompt, which the help case adds.
const std::string kHelp =
    "LOAD T           load S-records from this line, up to S9\r\n"
    "MD addr [count]  dump memory (hex address, hex count)\r\n"
    "MM addr          modify memory, a byte a line: hex, Enter skips, - back, . ends\r\n"
    "RM               show the registers and modify them one a line, . ends\r\n"
    "G [addr]         run from addr (or PC) until SWI, a breakpoint, Esc or Ctrl+C\r\n"
    "BR [addr]...     set breakpoints (at most 4), list them; BR - clears them\r\n"
    "T [n]            trace n instructions (hex, default 1), registers after each\r\n"
    "P                proceed from a breakpoint\r\n"
    "FLOOD            send a block of test text\r\n"
    "HELP             list the commands\r\n"
    "Board: 6800 board, MC6850 ACIA at 8004, INEEE E1AC, OUTEEE E1D1\r\n"
    "Speed: E clock 2 MHz\r\n";

TEST(Monitor, AnswersLinesAndCommands) {
  struct Case {
    const char* label;
    MonitorSettings settings;
    std::string input;
    std::string expected;
  };
  const MonitorSettings standard;
  // With echo on, the expected text starts with the typed line. A backspace echoes as back, space,
  // back to wipe the character, so MX, backspace, D runs as MD; on an empty line it echoes
  // nothing. Counts are hex: 11 is 17 bytes, one full row of 16 and one byte more.
  const Case kCases[] = {
      {"empty line", standard, "\r", "\r\n>"},
      {"line feed ignored", standard, "\r\n", "\r\n>"},
      {"unknown command", standard, "go\r", "go\r\nWhat?\r\n>"},
      {"help in any case", standard, "HeLp\r", "HeLp\r\n" + kHelp + ">"},
      {"backspace edits the line", standard, "MX\bD 0 2\r", "MX\b \bD 0 2\r\n0000  00 00\r\n>"},
      {"backspace on an empty line", standard, "\x7f\r", "\r\n>"},
      {"other control bytes ignored", standard, "\x01\x1b\r", "\r\n>"},
      {"no echo", {false, ">", 0}, "md 0 1\r", "\r\n0000  00\r\n>"},
      {"own prompt", {true, "*", 0}, "\r", "\r\n*"},
      {"dump wraps at the top", standard, "md ffff 2\r", "md ffff 2\r\nFFFF  00 00\r\n>"},
      {"dump of 17 bytes", standard, "md 10 11\r",
       "md 10 11\r\n0010  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\r\n0020  00\r\n>"},
      {"dump without address", standard, "MD\r", "MD\r\nWhat?\r\n>"},
      {"dump address too big", standard, "MD 10000\r", "MD 10000\r\nWhat?\r\n>"},
      {"dump address not hex", standard, "MD 1G\r", "MD 1G\r\nWhat?\r\n>"},
      {"dump count too big", standard, "MD 0 10001\r", "MD 0 10001\r\nWhat?\r\n>"},
      {"dump with three words", standard, "MD 0 1 2\r", "MD 0 1 2\r\nWhat?\r\n>"},
      {"load from elsewhere", standard, "LOAD X\r", "LOAD X\r\nWhat?\r\n>"},
      {"flood", {true, ">", 10}, "FLOOD\r", "FLOOD\r\n!\"#$%&'()*\r\n>"},
      {"ctrl-c drops the line", standard, "go\x03\r", "go\r\n>\r\n>"},
  };
  for (const Case& c : kCases) {
    Monitor monitor(c.settings);
    EXPECT_EQ(monitor.receive(c.input), c.expected) << c.label;
  }
}

// A PC key arrives as NUL and its scan code: Home is NUL 'G', F1 NUL ';',
// End NUL 'O', Up NUL 'H', Alt+W NUL XON.
TEST(Monitor, TakesAPcKeyAsOneKeyAndIgnoresItButUp) {
  using namespace std::string_literals;
  struct Case {
    const char* label;
    std::string input;
    std::string expected;
  };
  const Case kCases[] = {
      {"Home then Enter does not run", "\0G\r"s, "\r\n>"},
      {"F1 is no part of a command", "MD 0\0;\x20" "1\r"s, "MD 0 1\r\n0000  00\r\n>"},
      {"keys between letters", "M\0OD\0\x13 0 1\r"s, "MD 0 1\r\n0000  00\r\n>"},
      {"a NUL pair as the scan code", "\0\0G\r"s, "G\r\n"},
      {"Up brings back the last command", "MD 0 1\r\0H\r"s,
       "MD 0 1\r\n0000  00\r\n>MD 0 1\r\n0000  00\r\n>"},
      {"Up replaces what was typed", "MD 0 1\rXY\0H\r"s,
       "MD 0 1\r\n0000  00\r\n>XY\b \b\b \bMD 0 1\r\n0000  00\r\n>"},
      {"Up before any command", "\0H\r"s, "\r\n>"},
  };
  for (const Case& c : kCases) {
    Monitor monitor{MonitorSettings{}};
    EXPECT_EQ(monitor.receive(c.input), c.expected) << c.label;
  }
}

// Without a count the dump covers 64 bytes, 0100 to 013F, so 0130 is the last row and 0140 must
// not appear.
TEST(Monitor, DefaultDumpIsFourLines) {
  Monitor monitor{MonitorSettings{false, ">", 0}};
  const std::string text = monitor.receive("MD 100\r");
  EXPECT_NE(text.find("\r\n0130  "), std::string::npos);
  EXPECT_EQ(text.find("0140"), std::string::npos);
}

TEST(Monitor, LoadChecksAndStoresRecordsUpToS9) {
  Monitor monitor{MonitorSettings{false, ">", 0}};
  EXPECT_EQ(monitor.receive("load t\r"), "\r\n>");
  EXPECT_TRUE(monitor.loading());

  struct Line {
    const char* record;
    const char* answer;
  };
  // An S1 checksum is the complement of the low byte of the sum of count, address and data:
  // 07+10+00+86+41+97+FC is 271 hex, and the complement of 71 is 8E. The final counts take S0, two
  // S1 and S9 as the 4 records and the four refused lines as the errors; the empty line counts as
  // neither.
  constexpr Line kLines[] = {
      {"S00600004844521B", "\r\n>"},
      {"S1071000864197FC8E", "\r\n>"},
      {"S1051FFFAABB7D", "\r\nChecksum error\r\n>"},
      {"S2080100001122334455", "\r\nOnly S0, S1, S5 and S9 records fit this board\r\n>"},
      {"MD 1000", "\r\nNot an S-record\r\n>"},
      {"S10", "\r\nBad S-record\r\n>"},
      {"", "\r\n>"},
      {"S1041FFF1CC1", "\r\n>"},
      {"S9030000FC", "\r\nLoad done, records: 4, errors: 4\r\n>"},
  };
  for (const Line& line : kLines) {
    const std::string record = line.record;
    // Only the carriage return may report a load line as taken, and it does so for refused and
    // empty lines too, so a sender can pace itself on it.
    for (const char c : record) EXPECT_FALSE(monitor.receive(c).loadLineTaken) << record;
    const Reply reply = monitor.receive('\r');
    EXPECT_TRUE(reply.loadLineTaken) << record;
    EXPECT_EQ(reply.text, line.answer) << record;
  }
  EXPECT_FALSE(monitor.loading());
  // S9 has ended the load, so a carriage return is an ordinary command line again.
  EXPECT_FALSE(monitor.receive('\r').loadLineTaken);

  const Memory& memory = monitor.memory();
  EXPECT_EQ(memory[0x1000], 0x86);
  EXPECT_EQ(memory[0x1003], 0xFC);
  EXPECT_EQ(memory[0x1004], 0x00);
  EXPECT_EQ(memory[0x1FFF], 0x1C);
  EXPECT_EQ(memory[0x1FFA], 0x00);  // the record with the bad checksum left nothing
  // MD was refused as a record during the load and is a command again now. The dump starts one
  // byte before the block to show that 0FFF was left alone.
  EXPECT_EQ(monitor.receive("MD FFF 2\r"), "\r\n0FFF  00 86\r\n>");
}

TEST(Monitor, CtrlCCancelsALoad) {
  Monitor monitor{MonitorSettings{false, ">", 0}};
  monitor.receive("LOAD\r");
  ASSERT_TRUE(monitor.loading());
  // Ctrl+C in the middle of a record ends the whole load, whereas at the command prompt it drops
  // just the typed line.
  EXPECT_EQ(monitor.receive("S1\x03"), "\r\nLoad cancelled\r\n>");
  EXPECT_FALSE(monitor.loading());
}

}  // namespace
}  // namespace boardsim

namespace boardsim {
namespace {

struct Exchange {
  const char* typed;
  const char* answer;
};

// A failed step does not stop the session, so one wrong answer can make later steps fail as well;
// look at the first failure.
void expectSession(Monitor& monitor, std::span<const Exchange> session) {
  for (const Exchange& step : session) EXPECT_EQ(monitor.receive(step.typed), step.answer) << step.typed;
}

MonitorSettings quiet(BoardKind board) { return MonitorSettings{false, ">", 0, board}; }

TEST(Monitor, EvaluationBoardDumpsUpToALastAddressAndNamesItself) {
  // The last setting, 0 here, makes the help text report full speed instead of a clock rate.
  Monitor monitor{MonitorSettings{false, ">", 0, BoardKind::m68hc11, 0}};
  // On this board the second number is the last address, not a count: 1000 1003 gives four bytes.
  // A last address below the first is refused.
  constexpr Exchange kSession[] = {
      {"MD 1000 1003\r", "\r\n1000  00 00 00 00\r\n>"},
      {"MD fff0 ffff\r", "\r\nFFF0  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\r\n>"},
      {"MD 1003 1000\r", "\r\nWhat?\r\n>"},
      {"MD 1000 10000\r", "\r\nWhat?\r\n>"},
  };
  expectSession(monitor, kSession);
  const std::string help = monitor.receive("HELP\r");
  EXPECT_NE(help.find("\r\nMD addr [addr2]  dump memory from addr to addr2 (hex)\r\n"), std::string::npos);
  EXPECT_EQ(help.find("[count]"), std::string::npos);
  EXPECT_TRUE(help.ends_with("Board: 68HC11 evaluation board, SCI at 102B, jump table FFA0-FFD0\r\n"
                             "Speed: as fast as it can\r\n>"))
      << help;
}

TEST(Monitor, ModifiesMemoryALineAtATime) {
  Monitor monitor{quiet(BoardKind::m6800)};
  // A wrong entry, be it not hex or above FF, asks for the same address again and stores nothing.
  // Spaces around a byte are ignored, and the address after FFFF is 0000.
  constexpr Exchange kSession[] = {
      {"MM 1000\r", "\r\n1000 00 "}, {"41\r", "\r\n1001 00 "},      {"\r", "\r\n1002 00 "},
      {"-\r", "\r\n1001 00 "},      {"zz\r", "\r\nWhat?\r\n1001 00 "}, {"1FF\r", "\r\nWhat?\r\n1001 00 "},
      {" 7e \r", "\r\n1002 00 "},   {".\r", "\r\n>"},                 {"MD 1000 3\r", "\r\n1000  41 7E 00\r\n>"},
      {"MM ffff\r", "\r\nFFFF 00 "}, {"1\r", "\r\n0000 00 "},         {"\x03", "\r\n>"},
      {"MM\r", "\r\nWhat?\r\n>"},    {"MD ffff 2\r", "\r\nFFFF  01 00\r\n>"},
  };
  expectSession(monitor, kSession);
}

TEST(Monitor, ModifiesTheRegistersOfEachBoard) {
  Monitor board6800{quiet(BoardKind::m6800)};
  // 1FF does not fit the 8-bit A, so A is asked for again. The full stop ends the round early but
  // keeps what was entered, as the closing line shows.
  constexpr Exchange k6800[] = {
      {"RM\r", "\r\nP-0000 X-0000 A-00 B-00 C-D0 S-A042\r\nP-0000 "},
      {"1000\r", "\r\nX-0000 "},
      {"\r", "\r\nA-00 "},
      {"1FF\r", "\r\nWhat?\r\nA-00 "},
      {"41\r", "\r\nB-00 "},
      {".\r", "\r\nP-1000 X-0000 A-41 B-00 C-D0 S-A042\r\n>"},
  };
  expectSession(board6800, k6800);

  Monitor board68hc11{quiet(BoardKind::m68hc11)};
  // Four returns in one call skip X, A, B and C and give four prompts. Entering S, the last
  // register, ends the round without a full stop.
  constexpr Exchange k68hc11[] = {
      {"RM\r", "\r\nP-0000 Y-0000 X-0000 A-00 B-00 C-D0 S-0041\r\nP-0000 "},
      {"C000\r", "\r\nY-0000 "},
      {"1234\r", "\r\nX-0000 "},
      {"\r\r\r\r", "\r\nA-00 \r\nB-00 \r\nC-D0 \r\nS-0041 "},
      {"DFFF\r", "\r\nP-C000 Y-1234 X-0000 A-00 B-00 C-D0 S-DFFF\r\n>"},
      {"RM 1\r", "\r\nWhat?\r\n>"},
  };
  expectSession(board68hc11, k68hc11);
}

TEST(Monitor, KeepsUpToFourBreakpoints) {
  Monitor monitor{quiet(BoardKind::m6800)};
  // Naming 1000 twice keeps one entry. With two places taken, BR 1 2 3 stores 1 and 2 before 3
  // finds the table full, and those two stay.
  constexpr Exchange kSession[] = {
      {"BR\r", "\r\nBreakpoints: none\r\n>"},
      {"BR 1000 1005\r", "\r\nBreakpoints: 1000 1005\r\n>"},
      {"br 1000\r", "\r\nBreakpoints: 1000 1005\r\n>"},
      {"BR 1 2 3\r", "\r\nFull: at most 4 breakpoints\r\n>"},
      {"BR\r", "\r\nBreakpoints: 1000 1005 0001 0002\r\n>"},
      {"BR xyz\r", "\r\nWhat?\r\n>"},
      {"BR -\r", "\r\nBreakpoints: none\r\n>"},
  };
  expectSession(monitor, kSession);
}

}  // namespace
}  // namespace boardsim
