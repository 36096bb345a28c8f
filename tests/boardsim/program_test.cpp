// boardsim as a program on a real pseudo-terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "board_process.h"

namespace boardsim::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh directory of its own, so that dumps, logs and links of different tests
// cannot collide.
class ScratchFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X's in place, so it needs this writable string
    // and not a temporary or a literal.
    std::string pattern = (fs::temp_directory_path() / "boardsim-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

using BoardsimProgram = ScratchFiles;

TEST_F(BoardsimProgram, LoadsRecordsDumpsThemAndWritesTheMemoryFile) {
  const std::string dump = path("memory.bin");
  const std::string log = path("received.log");
  BoardProcess board({"--dump", dump, "--log", log});
  board.connect();
  EXPECT_EQ(board.exchange("LOAD T\r"), "LOAD T\r\n>");
  // The count 07 covers two address bytes, four data bytes and the checksum. The bytes 07 10 00 86
  // 41 97 FC add up to 271 hex; the complement of the low byte 71 is 8E.
  EXPECT_EQ(board.exchange("S1071000864197FC8E\r"), "S1071000864197FC8E\r\n>");
  EXPECT_EQ(board.exchange("S1071004A1B2C3D4FA\r"), "S1071004A1B2C3D4FA\r\n>");
  // The S9 record counts as well: two S1 records and this one make 3.
  EXPECT_EQ(board.exchange("S9030000FC\r"), "S9030000FC\r\nLoad done, records: 3, errors: 0\r\n>");
  EXPECT_EQ(board.exchange("MD 1000 8\r"), "MD 1000 8\r\n1000  86 41 97 FC A1 B2 C3 D4\r\n>");
  // The process has to end before its files are read, or they could still be incomplete.
  EXPECT_EQ(board.stop(), 0);

  const std::string memory = readFile(dump);
  // The dump covers the whole 16-bit address space, so an offset in the file is the address
  // itself.
  ASSERT_EQ(memory.size(), 0x10000u);
  EXPECT_EQ(memory.substr(0x1000, 8), "\x86\x41\x97\xFC\xA1\xB2\xC3\xD4");
  // Built by length, because the literal "\0" would convert to an empty string.
  EXPECT_EQ(memory.substr(0xFFF, 1), std::string(1, '\0'));
  // The log holds the received bytes alone: bare CRs, with no echo and no prompts.
  EXPECT_EQ(readFile(log), "LOAD T\rS1071000864197FC8E\rS1071004A1B2C3D4FA\rS9030000FC\rMD 1000 8\r");
}

TEST_F(BoardsimProgram, StaysUsableWhenThePeerReconnectsThroughTheLink) {
  const std::string link = path("board");
  fs::create_symlink("/nonexistent", link);  // an old link is replaced
  BoardProcess board({"--link", link, "--prompt", "*"});
  // read_symlink returns the target as stored, without following it.
  EXPECT_EQ(fs::read_symlink(link), board.devicePath());
  board.connect();
  EXPECT_EQ(board.exchange("\r", "*"), "\r\n*");
  board.disconnect();
  board.connect();
  EXPECT_EQ(board.exchange("go\r", "*"), "go\r\nWhat?\r\n*");
  EXPECT_EQ(board.stop(), 0);
  // is_symlink looks at the link itself. exists would follow it and also be false for a link left
  // dangling.
  EXPECT_FALSE(fs::is_symlink(link));  // removed on exit
}

TEST_F(BoardsimProgram, BusyBoardSendsXoffThenXonBeforeThePrompt) {
  BoardProcess board({"--busy", "20", "--no-echo"});
  board.connect();
  EXPECT_EQ(board.exchange("LOAD T\r"), "\r\n>");
  // Echo is off, so the answer begins with XOFF (13 hex) and XON (11 hex). The LOAD and MD
  // commands around the records are answered without the pair.
  EXPECT_EQ(board.exchange("S1071000864197FC8E\r"), "\x13\x11\r\n>");
  EXPECT_EQ(board.exchange("S9030000FC\r"), "\x13\x11\r\nLoad done, records: 2, errors: 0\r\n>");
  EXPECT_EQ(board.exchange("MD 1000 1\r"), "\r\n1000  86\r\n>");
}

TEST_F(BoardsimProgram, FloodsAtOnceAndOnCommandAndTakesFlowControlOutOfTheInput) {
  BoardProcess board({"--flood", "200", "--flood-now"});
  board.connect();
  const std::string flood = board.receiveAtLeast(200);
  EXPECT_EQ(flood.size(), 200u);
  // One line is the 64 characters from ! (21 hex) to ` (60 hex) plus CR LF, 66 bytes in all.
  EXPECT_EQ(flood.substr(0, 66), "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`\r\n");
  // The literal is split after \x13 because F is a hex digit, and the escape would otherwise
  // swallow it.
  board.send("\x13" "FLOOD\r" "\x11");
  const std::string answer = board.receiveUntil("\r\n>");
  EXPECT_EQ(answer.substr(0, 7), "FLOOD\r\n");
  // 7 bytes of echo, 200 of flood, CR LF and the prompt. An echoed XOFF or XON would make the sum
  // too large.
  EXPECT_EQ(answer.size(), 7u + 200u + 2u + 1u);
}

TEST_F(BoardsimProgram, AnswersHelpAndVersionOnStdoutAndMakesNoFile) {
  for (const char* option : {"--help", "--version"}) {
    const Finished finished = runToEnd({option, "--dump", "memory.bin", "--log", "rx.log"}, dir_.string());
    EXPECT_EQ(finished.status, 0) << option;
    EXPECT_EQ(finished.err, "") << option;
    EXPECT_TRUE(finished.out.starts_with(option == std::string("--help") ? "Usage: boardsim" : "boardsim "))
        << finished.out;
    EXPECT_TRUE(fs::is_empty(dir_)) << option;
  }
  const std::string help = runToEnd({"--help"}, dir_.string()).out;
  for (const char* name : {"--rom", "--ports", "--adc", "--speed", "--board", "--link", "--version"}) {
    EXPECT_NE(help.find(name), std::string::npos) << name;
  }
}

TEST_F(BoardsimProgram, RefusesRomFilesItCannotLoad) {
  { std::ofstream(path("bad.s19")) << "S1071000864197FC8E\nS1071004A1B2C3D4FF\nS9030000FC\n"; }
  { std::ofstream(path("wide.s19")) << "S2080010008641973F00\n"; }
  { std::ofstream(path("empty.s19")) << "S9030000FC\n"; }
  struct Case {
    std::vector<std::string> options;
    const char* error;
  };
  const Case kCases[] = {
      {{"--rom", "missing.s19"}, "boardsim: cannot open the ROM file missing.s19: No such file or directory\n"},
      {{"--rom", "bad.s19"}, "boardsim: bad.s19 line 2: a checksum error; give --rom an S19 file as an assembler writes it\n"},
      {{"--rom", "wide.s19"}, "boardsim: wide.s19 line 1: a record with a 24- or 32-bit address; the board takes S1 "
                              "and S9 records only; give --rom an S19 file as an assembler writes it\n"},
      {{"--rom", "empty.s19"}, "boardsim: empty.s19 holds no S1 records; give --rom an S19 file as an assembler writes it\n"},
  };
  for (const Case& c : kCases) {
    const Finished finished = runToEnd(c.options, dir_.string());
    EXPECT_EQ(finished.status, 1) << c.error;
    EXPECT_EQ(finished.err, c.error);
    EXPECT_EQ(finished.out, "") << "no device is offered";
  }
  const Finished mixed = runToEnd({"--rom", "bad.s19", "--prompt", "*"}, dir_.string());
  EXPECT_EQ(mixed.status, 2);
  EXPECT_TRUE(mixed.err.starts_with("boardsim: --prompt shapes boardsim's own monitor")) << mixed.err;
}

TEST_F(BoardsimProgram, FirmwareHaltedByAnIllegalOpcodeIsReportedAndTheBoardStaysUp) {
  // E000: LDAA #'A'; STAA $8005; then $41, no 6800 instruction; reset vector E000.
  { std::ofstream(path("halt.s19")) << "S109E0008641B7800541D2\nS105FFFEE0001D\nS9030000FC\n"; }
  const std::string errors = path("stderr.txt");
  BoardProcess board({"--rom", path("halt.s19")}, errors);
  board.connect();
  EXPECT_EQ(board.receiveAtLeast(1), "A");
  board.send("x");  // a typed byte cannot restart it
  EXPECT_EQ(board.stop(), 0);
  EXPECT_EQ(readFile(errors),
            "boardsim: illegal opcode $41 at $E005: the CPU has halted; restart boardsim to reset the board\n");
}

TEST_F(BoardsimProgram, RefusesToReplaceAFileWithTheLink) {
  const std::string file = path("precious");
  { std::ofstream(file) << "keep"; }
  EXPECT_THROW(BoardProcess({"--link", file}), std::runtime_error);
  EXPECT_EQ(readFile(file), "keep");
}

}  // namespace
}  // namespace boardsim::test

namespace boardsim::test {
namespace {

using BoardsimRun = ScratchFiles;

// The keys that store hex bytes with MM on a board without echo.
std::string storeWithoutEcho(BoardProcess& board, const std::string& address, const std::string& bytes) {
  std::string keys = "MM " + address + "\r";
  // Each byte takes three characters, two digits and a space, so i steps by 3. The bound i + 1
  // lets the text end with or without a trailing space.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 3) keys += bytes.substr(i, 2) + "\r";
  board.send(keys + ".\r");
  return board.receiveUntil("\r\n>");
}

TEST_F(BoardsimRun, EvaluationBoardProgramPrintsThroughTheJumpTableAndReadsTheLine) {
  BoardProcess board({"--board", "68hc11", "--speed", "max", "--no-echo"});
  board.connect();
  // C000: LDX #C010; JSR .OUTSTRG; JSR .INCHAR; JSR .OUTA; SWI; C010: "READY" EOT
  storeWithoutEcho(board, "C000", "CE C0 10 BD FF C7 BD FF CD BD FF B8 3F 00 00 00 52 45 41 44 59 04 ");
  board.send("G C000\r");
  // The first CR LF answers the G line; the second is sent by .OUTSTRG ahead of its text.
  EXPECT_EQ(board.receiveUntil("READY"), "\r\n\r\nREADY");
  board.send("q");
  // The first q is the echo from .INCHAR, the second comes from .OUTA. Four three-byte
  // instructions put the SWI at C00C, so PC stops at C00D. X is left on the EOT, C010 + 5 = C015.
  EXPECT_EQ(board.receiveUntil(">"), "qq\r\nP-C00D Y-0000 X-C015 A-71 B-00 C-D8 S-0041\r\n>");
}

TEST_F(BoardsimRun, PacedProgramEchoesThroughTheAciaUntilEscape) {
  BoardProcess board({"--no-echo"});
  board.connect();
  // 1000: LDAA $8004; ANDA #1; BEQ 1000; LDAA $8005; STAA $8005; BRA 1000
  storeWithoutEcho(board, "1000", "B6 80 04 84 01 27 F9 B6 80 05 B7 80 05 20 F1 ");
  board.send("G 1000\r");
  EXPECT_EQ(board.receiveUntil("\r\n"), "\r\n");
  board.send("abc");
  EXPECT_EQ(board.receiveUntil("abc"), "abc");
  board.send("\x1b");
  const std::string stop = board.receiveUntil(">");
  // Escape can land on any instruction of the loop, so only the start of the PC, 10, is fixed.
  EXPECT_TRUE(stop.starts_with("\r\nStopped\r\nP-10")) << stop;
  EXPECT_TRUE(stop.ends_with(" S-A042\r\n>")) << stop;
  EXPECT_EQ(board.exchange("MD 1000 2\r"), "\r\n1000  B6 80\r\n>");
  EXPECT_EQ(board.stop(), 0);
}

// The board's memory stays bounded however much output nobody reads; the
// bound is far above what the board needs and far below what the faults
// it guards against took (hundreds of megabytes, then bad_alloc).
constexpr std::size_t kResidentBoundKb = 64 * 1024;

TEST_F(BoardsimRun, StaysBoundedUnderAFloodOfCommandsNobodyReads) {
  BoardProcess board({"--no-echo"});
  board.connect();
  std::string commands;
  for (int i = 0; i < 3000; ++i) commands += "MD 0 10000\r";
  board.send(commands);
  // The first reply arrives, so the board has taken the flood in.
  ASSERT_EQ(board.receiveAtLeast(1).substr(0, 2), "\r\n");
  for (int look = 0; look < 5; ++look) {
    EXPECT_LT(board.residentKilobytes(), kResidentBoundKb);
    ::usleep(50'000);
  }
  EXPECT_EQ(board.stop(), 0);
}

TEST_F(BoardsimRun, StaysBoundedUnderTheStringRoutineAtFullSpeed) {
  BoardProcess board({"--board", "68hc11", "--speed", "max", "--no-echo"});
  board.connect();
  // 0200: LDX #2000; JSR .OUTSTRG0; BRA 0200, on memory with no EOT.
  storeWithoutEcho(board, "0200", "CE 20 00 BD FF CA 20 F8 ");
  board.send("G 200\r");
  ASSERT_EQ(board.receiveAtLeast(3).substr(0, 2), "\r\n");
  for (int look = 0; look < 5; ++look) {
    EXPECT_LT(board.residentKilobytes(), kResidentBoundKb);
    ::usleep(50'000);
  }
  EXPECT_EQ(board.stop(), 0);
}

}  // namespace
}  // namespace boardsim::test
