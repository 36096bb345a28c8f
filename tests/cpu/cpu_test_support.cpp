/*
 * Carries out the table rows of the core tests. runCases gives each row a new memory and core,
 * puts the code and the starting state in place, steps once and compares the result. The two flag
 * converters turn letters into a condition code byte and back, so rows and failure messages can
 * use letters.
 */
#include "cpu_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace cpu_test {
namespace {

// The position in this string is the bit counted from the top: S is 80 hex, C is 01. "HNV" on the
// 6800 thus becomes C0+20+08+02 = EA.
constexpr char kLetters[] = "SXHINZVC";

bool hasUnusedBits(cpu::Model model) { return model != cpu::Model::m68hc11; }

}  // namespace

void FlatMemory::load(std::uint16_t address, const std::vector<std::uint8_t>& data) {
  // The 16-bit address wraps from FFFF to 0000, so it stays inside the array.
  for (std::uint8_t byte : data) bytes[address++] = byte;
}

void FlatMemory::setVector(std::uint16_t vector, std::uint16_t target) {
  bytes[vector] = static_cast<std::uint8_t>(target >> 8);
  // The high byte comes first. The cast wraps the sum, which is an int, for a vector at FFFF.
  bytes[static_cast<std::uint16_t>(vector + 1)] = static_cast<std::uint8_t>(target);
}

std::uint8_t ccrFromLetters(cpu::Model model, const char* letters) {
  std::uint8_t ccr = hasUnusedBits(model) ? 0xC0 : 0;
  for (const char* c = letters; *c != 0; ++c) {
    const char* found = std::strchr(kLetters, *c);
    EXPECT_NE(found, nullptr) << "unknown flag letter " << *c;
    // EXPECT_NE does not end the function, so the null test must guard the subtraction.
    if (found != nullptr) ccr |= static_cast<std::uint8_t>(0x80 >> (found - kLetters));
  }
  return ccr;
}

std::string lettersFromCcr(cpu::Model model, std::uint8_t ccr) {
  std::string letters;
  // Starting at 2 skips the unused bits on the 6800 and 6801.
  for (int bit = hasUnusedBits(model) ? 2 : 0; bit < 8; ++bit) {
    if (ccr & (0x80 >> bit)) letters += kLetters[bit];
  }
  return letters;
}

void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto memory = std::make_unique<FlatMemory>();
    memory->load(kCodeAddress, c.code);
    for (const auto& [address, value] : c.memoryBefore) memory->bytes[address] = value;
    // The core is not reset, so the registers are set by hand below.
    cpu::Core core(c.model, *memory);
    cpu::Registers& r = core.registers();
    r.a = c.before.a;
    r.b = c.before.b;
    r.x = c.before.x;
    r.y = c.before.y;
    r.sp = c.before.sp;
    r.ccr = ccrFromLetters(c.model, c.before.flags);
    r.pc = kCodeAddress;

    EXPECT_EQ(core.step(), cpu::StepResult::executed);

    // The default works only if the row's code is exactly one instruction.
    const std::uint16_t pc =
        c.after.pc != 0 ? c.after.pc : static_cast<std::uint16_t>(kCodeAddress + c.code.size());
    EXPECT_EQ(r.a, c.after.a) << "A";
    EXPECT_EQ(r.b, c.after.b) << "B";
    EXPECT_EQ(r.x, c.after.x) << "X";
    EXPECT_EQ(r.y, c.after.y) << "Y";
    EXPECT_EQ(r.sp, c.after.sp) << "SP";
    EXPECT_EQ(r.pc, pc) << "PC";
    // Passing the expected letters through the byte puts them in the same order, however the row
    // wrote them.
    EXPECT_EQ(lettersFromCcr(c.model, r.ccr), lettersFromCcr(c.model, ccrFromLetters(c.model, c.after.flags)))
        << "flags";
    for (const auto& [address, value] : c.memoryAfter) {
      EXPECT_EQ(memory->bytes[address], value) << "memory at " << address;
    }
  }
}

}  // namespace cpu_test
