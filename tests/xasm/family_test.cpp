// The assembler family over its whole instruction set: every 68HC11 row
// assembled by xasm11 gives the bytes GNU as for the 68HC11 gives; every
// 6801 row assembled by xasm01 the bytes crasm gives in its 6801 mode; the
// opcode bytes, lengths and cycle counts of the 6801 and 68HC11 columns are
// those of the reference tables; and each CPU refuses the others'
// instructions.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "peer_assemblers.h"
#include "test_support.h"
#include "xasm/instruction_table.h"

namespace xasm {
namespace {

// Our spelling and GNU's of an operand for each mode; `@` stands for the
// branch target.
struct OperandText {
  const char* ours;
  const char* gnu;
};

OperandText operandFor(Mode mode) {
  switch (mode) {
    case Mode::inh:
      return {"", ""};
    case Mode::imm8:
      return {"#$12", "#0x12"};
    case Mode::imm16:
      return {"#$1234", "#0x1234"};
    case Mode::dir:
      return {"$12", "*0x12"};
    case Mode::idx:
      return {"$12,x", "0x12,x"};
    case Mode::ext:
      return {"$1234", "0x1234"};
    case Mode::idy:
      return {"$12,y", "0x12,y"};
    case Mode::rel:
      return {"@", "@"};
    case Mode::bitDir:
      return {"$12 #$34", "*0x12 #0x34"};
    case Mode::bitIdx:
      return {"$12,x #$34", "0x12,x #0x34"};
    case Mode::bitIdy:
      return {"$12,y #$34", "0x12,y #0x34"};
    case Mode::bitBranchDir:
      return {"$12 #$34 @", "*0x12 #0x34 @"};
    case Mode::bitBranchIdx:
      return {"$12,x #$34 @", "0x12,x #0x34 @"};
    case Mode::bitBranchIdy:
      return {"$12,y #$34 @", "0x12,y #0x34 @"};
  }
  return {"", ""};
}

std::string withTarget(std::string operand, const std::string& target) {
  if (const std::size_t at = operand.find('@'); at != std::string::npos) operand.replace(at, 1, target);
  return operand;
}

// The row as one line whose branches go to themselves.
std::string ourLine(const InstructionRow& row) {
  return std::string(row.mnemonic) + " " + withTarget(operandFor(row.mode).ours, "*");
}

// Every row of `cpu` at its own 8-byte slot labelled s0, s1, ..., so one run
// of each assembler covers the whole set and a difference points at its
// row; a branch goes to the next slot.
constexpr std::uint32_t slotSize = 8;

std::vector<const InstructionRow*> rowsOf(Cpu cpu) {
  std::vector<const InstructionRow*> rows;
  for (const InstructionRow& row : instructionRows()) {
    if (row.cycles[static_cast<std::size_t>(cpu)] != no) rows.push_back(&row);
  }
  return rows;
}

std::string slotted(const std::vector<const InstructionRow*>& rows, const std::string& orgWord, bool gnu) {
  const auto label = [gnu](std::size_t i) { return "s" + std::to_string(i) + (gnu ? ":" : ""); };
  std::string source;
  for (std::size_t i = 0; i <= rows.size(); ++i) {
    source += " " + orgWord + " " + std::to_string(i * slotSize) + "\n" + label(i);
    if (i == rows.size()) break;  // the last branch target
    const OperandText operand = operandFor(rows[i]->mode);
    source += " " + std::string(rows[i]->mnemonic) + " ";
    source += withTarget(gnu ? operand.gnu : operand.ours, "s" + std::to_string(i + 1));
    source += "\n";
  }
  return source + " nop\n";
}

void expectSameBytes(Cpu cpu, const std::vector<const InstructionRow*>& rows, const test::Image& peer,
                     const char* peerName) {
  const test::Result ours = test::assemble(slotted(rows, "org", false), {.cpu = cpu});
  ASSERT_EQ(ours.errors + ours.warnings, 0) << ours.out;
  const test::Image image = test::imageOf(ours.object);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto at = static_cast<std::uint32_t>(i * slotSize);
    EXPECT_EQ(test::bytesAt(image, at, rows[i]->length()), test::bytesAt(peer, at, rows[i]->length()))
        << ourLine(*rows[i]) << " against " << peerName;
    // The peer's instruction is no longer than ours: the slot's fill follows.
    const auto after = peer.find(at + rows[i]->length());
    EXPECT_TRUE(after == peer.end() || after->second == 0)
        << ourLine(*rows[i]) << " is longer in " << peerName;
  }
}

TEST(Family, Every68hc11RowMatchesGnuAs) {
  if (!test::haveGnuAs()) GTEST_SKIP() << "m68hc11-as is not installed";
  const auto rows = rowsOf(Cpu::m68hc11);
  ASSERT_EQ(rows.size(), 316u);
  const std::optional<test::Image> peer = test::gnuAs(slotted(rows, ".org", true));
  ASSERT_TRUE(peer.has_value()) << "GNU as refused the generated source";
  expectSameBytes(Cpu::m68hc11, rows, *peer, "m68hc11-as");
}

TEST(Family, Every6801RowMatchesCrasm) {
  if (!test::haveCrasm()) GTEST_SKIP() << "crasm is not installed";
  const auto rows = rowsOf(Cpu::m6801);
  ASSERT_EQ(rows.size(), 227u);
  std::string source = slotted(rows, "org", false);
  // crasm sets the location counter with `* = address` and knows the
  // aliases by their partners' names only.
  const std::pair<std::string, std::string> spellings[] = {
      {" org ", " * = "},   {" bhs ", " bcc "},   {" blo ", " bcs "},   {" lsl ", " asl "},
      {" lsla ", " asla "}, {" lslb ", " aslb "}, {" lsld ", " asld "},
  };
  for (const auto& [ours, theirs] : spellings) {
    for (std::size_t at = 0; (at = source.find(ours, at)) != std::string::npos;)
      source.replace(at, ours.size(), theirs);
  }
  const std::optional<test::Image> peer = test::crasm(source, "6801");
  ASSERT_TRUE(peer.has_value()) << "crasm refused the generated source";
  expectSameBytes(Cpu::m6801, rows, *peer, "crasm");
}

// The reference tables, read at test time: mnemonic, mode, opcode bytes,
// length and cycles per row.
struct ReferenceRow {
  std::string mnemonic, mode, opcode;
  int length = 0, cycles = 0;
};

std::vector<ReferenceRow> readReference(const std::string& name) {
  std::ifstream in(std::string(REFERENCE_DIR) + "/" + name);
  std::vector<ReferenceRow> rows;
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    ReferenceRow row;
    std::string length, cycles;
    std::getline(fields, row.mnemonic, '\t');
    std::getline(fields, row.mode, '\t');
    std::getline(fields, row.opcode, '\t');
    std::getline(fields, length, '\t');
    std::getline(fields, cycles, '\t');
    row.length = std::stoi(length);
    row.cycles = std::stoi(cycles);
    rows.push_back(row);
  }
  return rows;
}

const std::map<std::string, Mode> referenceModes = {
    {"inh", Mode::inh},
    {"imm8", Mode::imm8},
    {"imm16", Mode::imm16},
    {"dir", Mode::dir},
    {"idx", Mode::idx},
    {"ext", Mode::ext},
    {"idy", Mode::idy},
    {"rel", Mode::rel},
    {"dir_mask", Mode::bitDir},
    {"idx_mask", Mode::bitIdx},
    {"idy_mask", Mode::bitIdy},
    {"dir_mask_rel", Mode::bitBranchDir},
    {"idx_mask_rel", Mode::bitBranchIdx},
    {"idy_mask_rel", Mode::bitBranchIdy},
};

// Each reference row assembled as a line with cycle counting on: the bytes
// start with the row's opcode, have its length, and count its cycles.
// `ownForms` counts the CPU's forms that are the assembler's alone, which the
// reference of the chip does not list.
void expectReference(Cpu cpu, const std::string& file, std::size_t ownForms = 0) {
  const std::vector<ReferenceRow> reference = readReference(file);
  ASSERT_FALSE(reference.empty()) << file;
  EXPECT_EQ(reference.size() + ownForms, rowsOf(cpu).size()) << file;
  const InstructionSet& set = InstructionSet::of(cpu);
  for (const ReferenceRow& ref : reference) {
    const Instruction* instruction = set.findInstruction(ref.mnemonic);
    ASSERT_NE(instruction, nullptr) << ref.mnemonic;
    const InstructionRow* row = instruction->form(referenceModes.at(ref.mode));
    ASSERT_NE(row, nullptr) << ref.mnemonic << " " << ref.mode;
    const test::Result r = test::assemble(" " + ourLine(*row) + "\n", {.cycleCounting = true, .cpu = cpu});
    const std::string bytes = test::objectBytes(r.object);
    EXPECT_EQ(bytes.substr(0, ref.opcode.size()), ref.opcode) << ref.mnemonic << " " << ref.mode;
    EXPECT_EQ(static_cast<int>((bytes.size() + 1) / 3), ref.length) << ref.mnemonic << " " << ref.mode;
    EXPECT_EQ(static_cast<int>(r.cycleTotal), ref.cycles) << ref.mnemonic << " " << ref.mode;
  }
}

TEST(Family, BytesAndCyclesMatchTheReferenceTables) {
  expectReference(Cpu::m6800, "6800.tsv", 5);  // subd in four modes, jsr direct
  expectReference(Cpu::m6801, "6801.tsv");
  expectReference(Cpu::m68hc11, "68hc11.tsv");
}

TEST(Family, AnotherCpusMnemonicIsUnrecognized) {
  const std::tuple<Cpu, const char*> cases[] = {
      {Cpu::m6800, " ldd #1\n"},   {Cpu::m6800, " mul\n"},  {Cpu::m6800, " brn *\n"},
      {Cpu::m6801, " ldy #1\n"},   {Cpu::m6801, " xgdx\n"}, {Cpu::m6801, " bset $10 1\n"},
      {Cpu::m68hc11, " lda #1\n"},
  };
  for (const auto& [cpu, line] : cases) {
    const test::Result r = test::assemble(line, {.cpu = cpu});
    EXPECT_EQ(r.errors, 1) << line;
    EXPECT_NE(r.out.find("Error -> Unrecognized Mnemonic"), std::string::npos) << line << r.out;
  }
  // Without a Y register, `,y` is an X offset with a warning, as in xasm.
  const test::Result r = test::assemble(" ldaa 5,y\n", {.cpu = Cpu::m6801});
  EXPECT_EQ(test::objectBytes(r.object), "A6 05");
  EXPECT_NE(r.out.find("Indexed Addressing Assumed"), std::string::npos);
}

TEST(Family, IndexYAndBitOperandSpellings) {
  struct Case {
    const char* source;
    const char* bytes;
  };
  const Case cases[] = {
      {" ldaa y\n ldaa ,y\n ldaa 0,Y\n", "18 A6 00 18 A6 00 18 A6 00"},
      {" ldx 1,y\n cpd 2,x\n sty 3,x\n", "CD EE 01 1A A3 02 1A EF 03"},
      {" bset $10,$01\n bset $10 $01\n bset $10,#$01\n", "14 10 01 14 10 01 14 10 01"},
      {" bclr 5,x,$80\n bclr 5,x $80\n bclr ,x $80\n", "1D 05 80 1D 05 80 1D 00 80"},
      {" bset 1,y $02 comment\n", "18 1C 01 02"},
      {"l brset $10,$01,l\n brset $10 $01 l\n", "12 10 01 FC 12 10 01 F8"},
      {"l brclr 5,y,$02,l\n brclr 5,y $02 l\n", "18 1F 05 02 FB 18 1F 05 02 F6"},
  };
  for (const Case& c : cases) {
    const test::Result r = test::assemble(c.source, {.listing = true, .cpu = Cpu::m68hc11});
    EXPECT_EQ(r.errors + r.warnings, 0) << c.source << r.out;
    EXPECT_EQ(test::objectBytes(r.object), c.bytes) << c.source;
  }
  const test::Result far = test::assemble(" brset $10 1 *+200\n", {.cpu = Cpu::m68hc11});
  EXPECT_NE(far.out.find("Branch out of Range"), std::string::npos) << far.out;
}

}  // namespace
}  // namespace xasm

namespace xasm {
namespace {

// The delivered samples assemble cleanly with their CPU's assembler.
TEST(Family, DeliveredSamplesAssembleCleanly) {
  const std::pair<const char*, Cpu> samples[] = {{"DEMO.ASM", Cpu::m6800}, {"DEMO11.ASM", Cpu::m68hc11}};
  for (const auto& [name, cpu] : samples) {
    const std::string text = test::readFile(std::string(DATA_DIR) + "/" + name);
    ASSERT_FALSE(text.empty()) << name;
    const test::Result r = test::assemble(text, {.listing = true, .cpu = cpu});
    EXPECT_EQ(r.errors + r.warnings, 0) << name << "\n" << r.out;
    EXPECT_FALSE(test::objectBytes(r.object).empty()) << name;
  }
}

}  // namespace
}  // namespace xasm
