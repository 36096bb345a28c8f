// The instructions of one CPU, found by name in constant time, and the
// directives, which every CPU shares. An instruction gathers the rows of the
// instruction table that the CPU has for its mnemonic, one per mode; each
// CPU's list of them is gathered at compile time.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "xasm/cpu.h"
#include "xasm/instruction_rows.h"

namespace xasm {

enum class DirectiveCode : std::uint8_t {
  rmb,
  fcb,
  fdb,
  fcc,
  org,
  equ,
  zeroBlock,
  fill,
  opt,
  ignored,
  page,
  end,
};

struct Directive {
  std::string_view name;
  DirectiveCode code;
};

inline constexpr std::array<Directive, 17> directiveTable = {{
    {"bsz", DirectiveCode::zeroBlock},
    {"end", DirectiveCode::end},
    {"equ", DirectiveCode::equ},
    {"fcb", DirectiveCode::fcb},
    {"fcc", DirectiveCode::fcc},
    {"fdb", DirectiveCode::fdb},
    {"fill", DirectiveCode::fill},
    {"nam", DirectiveCode::ignored},
    {"name", DirectiveCode::ignored},
    {"opt", DirectiveCode::opt},
    {"org", DirectiveCode::org},
    {"pag", DirectiveCode::page},
    {"page", DirectiveCode::page},
    {"rmb", DirectiveCode::rmb},
    {"spc", DirectiveCode::ignored},
    {"ttl", DirectiveCode::ignored},
    {"zmb", DirectiveCode::zeroBlock},
}};

struct Instruction {
  std::string_view name;
  std::array<const InstructionRow*, modeCount> forms{};  // nullptr: no such form

  const InstructionRow* form(Mode mode) const { return forms[static_cast<std::size_t>(mode)]; }
};

class InstructionSet {
 public:
  // One per CPU, its name index built at compile time.
  static const InstructionSet& of(Cpu cpu);

  Cpu cpu() const { return cpu_; }
  CpuInfo info() const { return cpuInfo(cpu_); }
  // `name` is lower case; nullptr when the CPU has no such instruction.
  const Instruction* findInstruction(std::string_view name) const;
  // The directives are the same on every CPU.
  static const Directive* findDirective(std::string_view name);
  // In byte order of the names.
  std::span<const Instruction> instructions() const { return instructions_; }
  std::uint8_t cycles(const InstructionRow& row) const { return row.cycles[static_cast<std::size_t>(cpu_)]; }

 private:
  // Each CPU's index is a type of its own (its size is the CPU's count of
  // instructions), so the set reaches it through a function.
  using InstructionFinder = const Instruction* (*)(std::string_view name);

  constexpr InstructionSet(Cpu cpu, std::span<const Instruction> instructions, InstructionFinder find)
      : cpu_(cpu), instructions_(instructions), find_(find) {}

  static const std::array<InstructionSet, cpuCount> sets_;

  Cpu cpu_;
  std::span<const Instruction> instructions_;
  InstructionFinder find_;
};

}  // namespace xasm
