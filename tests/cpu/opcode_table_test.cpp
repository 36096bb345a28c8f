// The opcode tables against the reference instruction tables (read at test
// time, kept apart from the family's table the cores are built from), and
// each row's cycles against what the core really counts.
#include "cpu/opcode_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cpu_test_support.h"

namespace {

using cpu::Model;

// Holds the opcode tables of three models to outside facts. readReference turns a tab-separated
// file into ReferenceRow values, and lookup, modeName and canonical bring a table row and a
// reference row to the same terms, so the 6801 and 68HC11 tables can be compared field by field.
// The 6800 is checked against the 6801 table less a list of additions, plus a short list of
// timings. The last test steps a real core through the rows, so the cycle counts are compared with
// execution too.
struct ReferenceRow {
  std::string mnemonic, mode;
  std::uint16_t code;
  int bytes, cycles;
};

// An unreadable file is reported here but still gives an empty result, which the caller has to
// check for. std::stoi throws on an empty field, so a blank or short line ends the test instead of
// being skipped.
std::vector<ReferenceRow> readReference(const std::string& name) {
  const std::string path = std::string(KORV_CPU_REFERENCE_DIR) + "/" + name;
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::vector<ReferenceRow> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string mnemonic, mode, opcode, bytes, cycles;
    std::getline(fields, mnemonic, '\t');
    std::getline(fields, mode, '\t');
    std::getline(fields, opcode, '\t');
    std::getline(fields, bytes, '\t');
    std::getline(fields, cycles, '\t');
    std::istringstream hexBytes(opcode);
    // Folds the hex bytes of the opcode column into one code, first byte highest: "18 CE" becomes
    // $18CE, while a lone "86" stays $0086.
    unsigned code = 0, byte = 0;
    while (hexBytes >> std::hex >> byte) code = code << 8 | byte;
    rows.push_back({mnemonic, mode, static_cast<std::uint16_t>(code), std::stoi(bytes), std::stoi(cycles)});
  }
  return rows;
}

std::string modeName(cpu::Mode mode) {
  static const char* const names[] = {"inh",      "imm8",         "imm16",        "dir",         "idx",
                                      "ext",      "idy",          "rel",          "dir_mask",    "idx_mask",
                                      "idy_mask", "dir_mask_rel", "idx_mask_rel", "idy_mask_rel"};
  static_assert(std::size(names) == isa::modeCount);
  return names[static_cast<int>(mode)];
}

// Alternative mnemonics for the same opcode; the tables hold the canonical one.
std::string canonical(const std::string& mnemonic) {
  static const std::map<std::string, std::string> aliases = {
      {"lsl", "asl"}, {"lsla", "asla"}, {"lslb", "aslb"}, {"lsld", "asld"}, {"bhs", "bcc"}, {"blo", "bcs"}};
  const auto found = aliases.find(mnemonic);
  return found == aliases.end() ? mnemonic : found->second;
}

const cpu::Opcode* lookup(Model model, std::uint16_t code) {
  // A code above $FF carries its prefix in the high byte: $18CE asks for the page of $18 and then
  // looks up $CE on that page.
  const int page = code > 0xFF ? cpu::pageOfPrefix(model, static_cast<std::uint8_t>(code >> 8)) : 0;
  // Page 0 here means that the model does not know the prefix. Without this return, $18CE would be
  // looked up as plain $CE and could find the wrong instruction.
  if (code > 0xFF && page == 0) return nullptr;
  return cpu::findOpcode(model, page, static_cast<std::uint8_t>(code));
}

void expectTableMatchesReference(Model model, const std::string& file) {
  const std::vector<ReferenceRow> reference = readReference(file);
  ASSERT_FALSE(reference.empty());
  // Alias rows such as lsl and asl share a code, so the codes go into a map that counts them once.
  std::map<std::uint16_t, bool> referenceCodes;
  for (const ReferenceRow& row : reference) {
    SCOPED_TRACE(file + ": " + row.mnemonic + " " + row.mode);
    referenceCodes[row.code] = true;
    const cpu::Opcode* opcode = lookup(model, row.code);
    ASSERT_NE(opcode, nullptr);
    EXPECT_EQ(opcode->mnemonic, canonical(row.mnemonic));
    EXPECT_EQ(modeName(opcode->mode), row.mode);
    EXPECT_EQ(cpu::instructionLength(*opcode), row.bytes);
    EXPECT_EQ(opcode->cycles, row.cycles);
  }
  // The loop has shown that the reference's codes are in the table; equal sizes then rule out
  // extra table rows.
  EXPECT_EQ(cpu::opcodeTable(model).size(), referenceCodes.size()) << "rows that the reference lacks";
}

TEST(OpcodeTable, The6800TableIsTheReference) { expectTableMatchesReference(Model::m6800, "6800.tsv"); }

TEST(OpcodeTable, The6801TableIsTheReference) { expectTableMatchesReference(Model::m6801, "6801.tsv"); }

TEST(OpcodeTable, The68hc11TableIsTheReference) { expectTableMatchesReference(Model::m68hc11, "68hc11.tsv"); }

// The 6800 has the 6801's opcodes less the 6801's additions, with the same
// mnemonics and modes.
TEST(OpcodeTable, The6800TableIsThe6801SetWithoutItsAdditions) {
  const std::vector<std::uint16_t> additions = {0x04, 0x05, 0x21, 0x38, 0x3A, 0x3C, 0x3D, 0x83,
                                                0x93, 0x9D, 0xA3, 0xB3, 0xC3, 0xCC, 0xD3, 0xDC,
                                                0xDD, 0xE3, 0xEC, 0xED, 0xF3, 0xFC, 0xFD};
  for (const cpu::Opcode& row : cpu::opcodeTable(Model::m6801)) {
    SCOPED_TRACE(row.mnemonic);
    const cpu::Opcode* own = lookup(Model::m6800, row.code);
    const bool added = std::find(additions.begin(), additions.end(), row.code) != additions.end();
    if (added) {
      EXPECT_EQ(own, nullptr);
    } else {
      ASSERT_NE(own, nullptr);
      EXPECT_STREQ(own->mnemonic, row.mnemonic);
      EXPECT_EQ(own->mode, row.mode);
    }
  }
  // The loop goes from the 6801 to the 6800, so it would not notice a 6800 row that the 6801
  // lacks; the fixed count does.
  EXPECT_EQ(cpu::opcodeTable(Model::m6800).size(), 197u);
}

// The MC6800's own timings where they differ from the 6801's.
TEST(OpcodeTable, The6800KeepsItsOwnCycleCounts) {
  struct Timing {
    std::uint16_t code;
    int cycles6800, cycles6801;
  };
  // A code listed here must exist in both tables. pula, rts and swi cost the same on both, and cpx
  // immediate is the one row where the 6800 is faster, 3 cycles against 4.
  const Timing timings[] = {
      {0x08, 4, 3},    // inx
      {0x20, 4, 3},    // bra
      {0x36, 4, 3},    // psha
      {0x32, 4, 4},    // pula
      {0x39, 5, 5},    // rts
      {0x3F, 12, 12},  // swi
      {0x6F, 7, 6},    // clr idx
      {0x6E, 4, 3},    // jmp idx
      {0x8C, 3, 4},    // cpx imm
      {0x8D, 8, 6},    // bsr
      {0x97, 4, 3},    // staa dir
      {0xA6, 5, 4},    // ldaa idx
      {0xAD, 8, 6},    // jsr idx
      {0xBD, 9, 6},    // jsr ext
      {0xDF, 5, 4},    // stx dir
      {0xEE, 6, 5},    // ldx idx
      {0xEF, 7, 5},    // stx idx
  };
  for (const Timing& t : timings) {
    SCOPED_TRACE(t.code);
    EXPECT_EQ(lookup(Model::m6800, t.code)->cycles, t.cycles6800);
    EXPECT_EQ(lookup(Model::m6801, t.code)->cycles, t.cycles6801);
  }
}

// Executing each opcode on a fresh core adds exactly its row's cycles.
TEST(OpcodeTable, EveryOpcodeCostsItsTableCycles) {
  for (Model model : {Model::m6800, Model::m6801, Model::m68hc11}) {
    for (const cpu::Opcode& row : cpu::opcodeTable(model)) {
      if (std::string(row.mnemonic) == "test") continue;  // traps outside test mode
      SCOPED_TRACE(std::string(row.mnemonic) + " " + modeName(row.mode));
      // A new memory and core per row keep one instruction's effects out of the next, and let
      // cycles() be compared with the row's count directly.
      auto memory = std::make_unique<cpu_test::FlatMemory>();
      std::vector<std::uint8_t> bytes;
      // A paged opcode is stored prefix first. Operand bytes are not set, so the instruction runs
      // with whatever the fresh memory holds there.
      if (row.code > 0xFF) bytes.push_back(static_cast<std::uint8_t>(row.code >> 8));
      bytes.push_back(static_cast<std::uint8_t>(row.code));
      memory->load(cpu_test::kCodeAddress, bytes);
      cpu::Core core(model, *memory);
      core.registers().pc = cpu_test::kCodeAddress;
      core.registers().sp = 0x01FF;
      core.registers().x = 1;  // IDIV and FDIV take their long path
      EXPECT_NE(core.step(), cpu::StepResult::illegalOpcode);
      EXPECT_EQ(core.cycles(), row.cycles);
    }
  }
}

}  // namespace
