// Real programs that are not from this project, assembled by the family and
// compared byte for byte with crasm's object: the 6800 and 6801 examples
// that Debian's crasm package ships (a block copy and a 6801 modem monitor
// of 1,800 lines). Their crasm spellings (`* =`, `name = value`, `asc`,
// `fcc` as a byte list, backslash escapes) are turned into ours first; every
// instruction line is left as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "peer_assemblers.h"
#include "test_support.h"
#include "xasm/instruction_table.h"

namespace xasm {
namespace {

namespace fs = std::filesystem;

const fs::path examples = "/usr/share/doc/crasm/examples";

std::string readExample(const std::string& name) {
  const fs::path path = examples / name;
  if (path.extension() != ".gz") return test::readFile(path);
  const fs::path dir = test::makeScratchDir("example");
  const std::string command =
      "gzip -dc '" + path.string() + "' > '" + (dir / "plain").string() + "'";
  const std::string text = std::system(command.c_str()) == 0 ? test::readFile(dir / "plain") : "";
  fs::remove_all(dir);
  return text;
}

// `asc "text\n\0"` as an fcb list.
std::string ascToFcb(const std::string& quoted) {
  std::string list;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    int code = static_cast<unsigned char>(quoted[i]);
    if (quoted[i] == '\\' && i + 2 < quoted.size()) {
      const char escaped = quoted[++i];
      code = escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t'
           : escaped == '0' ? 0 : escaped;
    }
    list += (list.empty() ? "" : ",") + std::to_string(code);
  }
  return list;
}

std::string fromCrasm(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  bool inMacro = false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string first, second;
    words >> first >> second;
    bool labelled = !line.empty() && line[0] != ' ' && line[0] != '\t';
    // crasm takes an indented word that is no mnemonic, before one, as a label.
    const InstructionSet& set = InstructionSet::of(Cpu::m6801);
    if (!labelled && !first.empty() && first[0] != ';' && set.findInstruction(first) == nullptr &&
        set.findInstruction(second) != nullptr) {
      line = line.substr(line.find(first));
      labelled = true;
    }
    const std::string mnemonic = labelled ? second : first;
    if (mnemonic == "macro" || second == "macro") inMacro = true;
    if (inMacro) {
      inMacro = first != "endm";
      continue;
    }
    if (first == "output" || first == "cpu" || first == "code" || second == "=") {
      // `name = value` defines a symbol unless it renames a mnemonic.
      if (second == "=" && first != "*" && first != "fcb" && first != "fdb" && first != "fcc") {
        std::string value;
        std::getline(words, value);
        out += first + " equ " + value + "\n";
      } else if (first == "*" && second == "=") {
        std::string value;
        std::getline(words, value);
        out += " org " + value + "\n";
      }
      continue;
    }
    if (mnemonic == "asc") {
      const std::size_t open = line.find('"');
      const std::size_t close = line.rfind('"');
      out += (labelled ? first : std::string()) + " fcb " +
             ascToFcb(line.substr(open, close - open + 1)) + "\n";
      continue;
    }
    if (mnemonic == "fcc") line.replace(line.find("fcc"), 3, "fcb");
    // (a-b)>>2 is a-b/4 in our left-to-right arithmetic.
    if (const std::size_t shift = line.find(")>>"); shift != std::string::npos) {
      const std::size_t open = line.rfind('(', shift);
      const int bits = line[shift + 3] - '0';
      line = line.substr(0, open) + line.substr(open + 1, shift - open - 1) + "/" +
             std::to_string(1 << bits) + line.substr(shift + 4);
    }
    for (const auto& [theirs, ours] : {std::pair{"'\\\\'", "'\\'"}, {"'\\''", "'''"}}) {
      if (const std::size_t at = line.find(theirs); at != std::string::npos)
        line.replace(at, std::string(theirs).size(), ours);
    }
    out += line + "\n";
  }
  return out;
}

struct Program {
  const char* file;
  const char* crasmCpu;  // "" when the source names its CPU
  std::vector<Cpu> cpus;  // our assemblers that must give crasm's bytes
};

TEST(RealPrograms, CrasmExamplesGiveTheSameBytes) {
  if (!test::haveCrasm() || !fs::exists(examples)) GTEST_SKIP() << "crasm's examples are missing";
  const Program programs[] = {
      {"copy.6800", "", {Cpu::m6800, Cpu::m6801, Cpu::m68hc11}},
      {"modem.6801.gz", "", {Cpu::m6801, Cpu::m68hc11}},
  };
  for (const Program& program : programs) {
    const std::string text = readExample(program.file);
    ASSERT_FALSE(text.empty()) << program.file;
    const std::optional<test::Image> theirs = test::crasm(text, program.crasmCpu);
    ASSERT_TRUE(theirs.has_value()) << program.file;
    ASSERT_GT(theirs->size(), 20u) << program.file;
    const std::string source = fromCrasm(text);
    for (const Cpu cpu : program.cpus) {
      const test::Result ours = test::assemble(source, {.cpu = cpu});
      EXPECT_EQ(ours.errors, 0) << program.file << "\n" << ours.out;
      const test::Image image = test::imageOf(ours.object);
      EXPECT_EQ(image.size(), theirs->size()) << program.file;
      for (const auto& [address, byte] : *theirs) {
        const auto it = image.find(address);
        ASSERT_TRUE(it != image.end() && it->second == byte)
            << program.file << " for CPU " << cpuInfo(cpu).name << " differs at " << std::hex
            << address;
      }
    }
  }
}

}  // namespace
}  // namespace xasm
