// Programs assembled by this project's assemblers and run on the board:
// the delivered samples (data/DEMO.ASM, data/DEMO11.ASM) on their boards,
// and a program nobody here wrote, copy.6800 among the examples of
// Debian's crasm package, read where the package installed it and put
// into xasm's notation at test time; crasm assembles the original as the
// reference for xasm's bytes. copy.6800 sits at $8000, where the 6800
// board has its ACIA, so it runs on the 68HC11 evaluation board, which
// executes the 6800's instructions as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "board_process.h"
#include "boardsim/srecord.h"
#include "scratch_assembly.h"

namespace boardsim::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOriginal = "/usr/share/doc/crasm/examples/copy.6800";

// crasm's notation as xasm's: "* = $8000" is ORG, "name = value" is EQU,
// the local labels .1 and .2 become L1 and L2, the CPU and CODE lines go,
// and comments begin with *. The instructions stay as written.
std::string fromCrasm(const std::string& text) {
  static const std::regex origin(R"(^\s*\*\s*=\s*(\S+).*)");
  static const std::regex symbol(R"(^\s*(\w+)\s*=\s*(\S+).*)");
  static const std::regex directive(R"(^\s*(cpu|code)\b.*)", std::regex::icase);
  static const std::regex comment(R"(^\s*;(.*))");
  static const std::regex localLabel(R"((^|\s)\.(\d+)\b)");
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_match(line, match, comment)) {
      out += "*" + match[1].str() + "\n";
    } else if (std::regex_match(line, match, origin)) {
      out += "\torg\t" + match[1].str() + "\n";
    } else if (std::regex_match(line, match, symbol)) {
      out += match[1].str() + "\tequ\t" + match[2].str() + "\n";
    } else if (!std::regex_match(line, directive)) {
      out += std::regex_replace(line, localLabel, "$1L$2") + "\n";
    }
  }
  return out;
}

class AssembledProgram : public ScratchAssembly {
 protected:
  // copy.6800 in xasm's notation, here as COPY6800.ASM; false when crasm's
  // examples are not installed.
  bool convertedCopy() const {
    std::ifstream in(kOriginal);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    std::ofstream(dir_ / "COPY6800.ASM") << fromCrasm(text.str());
    return true;
  }
  fs::path copySource() const { return dir_ / "COPY6800.ASM"; }
};

// Uploads the records as the environment does, each line paced by the prompt.
void upload(BoardProcess& board, const std::vector<std::string>& records) {
  ASSERT_FALSE(records.empty());
  board.exchange("LOAD T\r");
  for (const std::string& record : records) ASSERT_TRUE(board.exchange(record + "\r").ends_with(">"));
}

const fs::path kSamples = SAMPLES_DIR;

// The bytes that S1 records put in memory, by address.
std::map<std::uint16_t, std::uint8_t> image(const std::vector<std::string>& lines) {
  std::map<std::uint16_t, std::uint8_t> bytes;
  for (const std::string& line : lines) {
    const RecordCheck check = checkRecord(line);
    EXPECT_EQ(check.error, RecordError::None) << line;
    if (check.record.type != '1') continue;
    for (std::size_t i = 0; i < check.record.data.size(); ++i) {
      bytes[static_cast<std::uint16_t>(check.record.address + i)] = check.record.data[i];
    }
  }
  return bytes;
}

TEST_F(AssembledProgram, SampleOfThe6800BoardFillsItsBufferAndLoopsUntilEscape) {
  BoardProcess board({"--no-echo"});
  board.connect();
  upload(board, assembled(kSamples / "DEMO.ASM"));
  board.send("G 1000\r");
  EXPECT_EQ(board.receiveUntil("\r\n"), "\r\n");
  board.send("\x1b");
  EXPECT_EQ(board.receiveUntil(">"), "\r\nStopped\r\nP-100C X-1110 A-10 B-00 C-D4 S-A042\r\n>");
  EXPECT_EQ(board.exchange("MD 1100 10\r"), "\r\n1100  00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\r\n>");
}

TEST_F(AssembledProgram, SampleOfTheEvaluationBoardPrintsThroughTheJumpTable) {
  BoardProcess board({"--board", "68hc11", "--no-echo"});
  board.connect();
  upload(board, assembled(kSamples / "DEMO11.ASM", XASM11_PATH));
  board.send("G\r");
  EXPECT_EQ(board.receiveUntil(">"),
            "\r\n\r\nHello from the 68HC11!0123456789\r\n"
            "\r\nP-0128 Y-014A X-013E A-04 B-00 C-D4 S-0041\r\n>");
}

TEST_F(AssembledProgram, XasmMakesTheBytesCrasmMakesOfTheOriginal) {
  if (run("command -v crasm") != 0 || !convertedCopy())
    GTEST_SKIP() << "crasm and its examples (Debian's crasm package) are not installed";
  ASSERT_EQ(run(std::string("crasm -o original.s19 ") + kOriginal), 0);
  std::vector<std::string> original;
  std::ifstream in(dir_ / "original.s19");
  for (std::string line; std::getline(in, line);) original.push_back(line);
  const auto reference = image(original);
  EXPECT_EQ(reference.size(), 0x3Cu);
  EXPECT_EQ(image(assembled(copySource())), reference);
}

TEST_F(AssembledProgram, RealProgramCopiesItsBlockOnTheEvaluationBoard) {
  if (!convertedCopy()) GTEST_SKIP() << "crasm's examples (Debian's crasm package) are not installed";
  BoardProcess board({"--board", "68hc11", "--speed", "max", "--no-echo"});
  board.connect();
  upload(board, assembled(copySource()));
  // Marks at the block's two ends, and one just past it that must stay.
  board.send("MM 4000\r11\r22\r.\rMM 542E\r33\r44\r55\r.\r");
  ASSERT_TRUE(board.receiveUntil("5431 00 \r\n>").ends_with("5431 00 \r\n>"));
  // The program keeps its variables at $40-$45, where the monitor puts the
  // user stack; as on the real board, the stack goes elsewhere first: RM
  // sets P and S (the top of the board's user RAM).
  board.send("RM\r8000\r\r\r\r\r\rDFFF\r");
  ASSERT_TRUE(board.receiveUntil("S-DFFF\r\n>").ends_with("S-DFFF\r\n>"));
  board.send("G\r");
  EXPECT_EQ(board.receiveUntil("\r\n>"),
            "\r\n\r\nWAI: no interrupt can come; stopped\r\n"
            "P-8013 Y-0000 X-5430 A-44 B-30 C-D4 S-DFF6\r\n>");
  EXPECT_EQ(board.exchange("MD 6000 6001\r"), "\r\n6000  11 22\r\n>");
  EXPECT_EQ(board.exchange("MD 742E 7430\r"), "\r\n742E  33 44 00\r\n>");
  EXPECT_EQ(board.exchange("MD 40 45\r"), "\r\n0040  54 30 74 30 00 00\r\n>");
}

}  // namespace
}  // namespace boardsim::test
