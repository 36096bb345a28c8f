// Each 6800 row's disassembly, assembled again, must give the same bytes and
// the same cycle count: the core's view of the family's table, the
// assembler's view of it and the disassembler's syntax agree.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cpu/core.h"
#include "cpu/opcode_table.h"
#include "cpu_test_support.h"
#include "xasm/assembler.h"

namespace {

struct Assembled {
  std::vector<std::uint8_t> bytes;
  std::uint32_t cycles = 0;
  int errors = 0;
};

Assembled assemble(const std::string& line) {
  const std::string source = "        org   $1000\n        " + line + "\n        end\n";
  std::ostringstream listing, object;
  xasm::Assembler assembler(listing, object, [&](const std::string&) { return source; });
  assembler.state().cycleCounting = true;
  assembler.run({"t.asm"});
  Assembled result{{}, assembler.state().cycleTotal, assembler.state().errorCount};
  std::istringstream records(object.str());
  std::string record;
  while (std::getline(records, record)) {
    if (record.rfind("S1", 0) != 0) continue;
    const int count = std::stoi(record.substr(2, 2), nullptr, 16);
    for (int i = 0; i < count - 3; ++i) {
      result.bytes.push_back(static_cast<std::uint8_t>(std::stoi(record.substr(8 + 2 * i, 2), nullptr, 16)));
    }
  }
  return result;
}

TEST(AssemblerAgreement, Every6800OpcodeRoundTripsThroughTheAssembler) {
  for (const cpu::Opcode& row : cpu::opcodeTable(cpu::Model::m6800)) {
    // Operand bytes $12 $34 keep extended addresses out of the direct page.
    const std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(row.code), 0x12, 0x34};
    auto memory = std::make_unique<cpu_test::FlatMemory>();
    memory->load(0x1000, bytes);
    const cpu::Disassembly line = cpu::disassemble(cpu::Model::m6800, *memory, 0x1000);
    SCOPED_TRACE(line.text);
    const Assembled assembled = assemble(line.text);
    EXPECT_EQ(assembled.errors, 0);
    EXPECT_EQ(assembled.bytes, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + line.length));
    EXPECT_EQ(assembled.cycles, row.cycles);
  }
}

}  // namespace
