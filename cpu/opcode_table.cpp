#include "opcode_table.h"

#include <array>

namespace cpu {
namespace {

// The page a prefix byte selects, 0 for none.
constexpr int pageSelectedBy(std::uint8_t byte) {
  for (int page = 1; page < kPageCount; ++page) {
    if (byte == kPagePrefixes[page]) return page;
  }
  return 0;
}

// The page of a table row's code, its prefix in the high byte.
constexpr int pageOf(std::uint16_t code) { return pageSelectedBy(static_cast<std::uint8_t>(code >> 8)); }

// The core's columns are the table's.
static_assert(static_cast<int>(Model::m6800) == static_cast<int>(isa::Model::m6800) &&
              static_cast<int>(Model::m6801) == static_cast<int>(isa::Model::m6801) &&
              static_cast<int>(Model::m68hc11) == static_cast<int>(isa::Model::m68hc11));

constexpr isa::Model columnOf(Model model) { return static_cast<isa::Model>(model); }

constexpr std::size_t rowsOn(Model model) {
  std::size_t count = 0;
  for (const isa::Row& row : isa::kRows) count += row.coreCycles(columnOf(model)) != isa::no ? 1 : 0;
  return count;
}

// A model's own table: the rows of the family's table its core executes, in
// the same (opcode) order, with its cycles.
template <Model M>
constexpr auto opcodesOn() {
  std::array<Opcode, rowsOn(M)> table{};
  std::size_t i = 0;
  for (const isa::Row& row : isa::kRows) {
    const std::uint8_t cycles = row.coreCycles(columnOf(M));
    if (cycles != isa::no) table[i++] = Opcode{row.opcode.code(), row.mnemonic.data(), row.mode, cycles};
  }
  return table;
}

constexpr auto kOpcodes6800 = opcodesOn<Model::m6800>();
constexpr auto kOpcodes6801 = opcodesOn<Model::m6801>();
constexpr auto kOpcodes68hc11 = opcodesOn<Model::m68hc11>();

struct Decode {
  std::array<std::array<std::uint8_t, 256>, kPageCount> cycles{};
  std::array<std::array<std::int16_t, 256>, kPageCount> row{};
};

template <std::size_t N>
constexpr Decode buildDecode(const std::array<Opcode, N>& table) {
  Decode decode;
  // Row 0 is a real row, so absence needs -1; in the cycle arrays the initial 0 already means
  // absent.
  for (auto& page : decode.row) page.fill(-1);
  for (std::size_t i = 0; i < N; ++i) {
    const int page = pageOf(table[i].code);
    // The cast drops the prefix: 0x18CE lands on page 1 at index 0xCE.
    const auto opcode = static_cast<std::uint8_t>(table[i].code);
    decode.cycles[page][opcode] = table[i].cycles;
    decode.row[page][opcode] = static_cast<std::int16_t>(i);
  }
  return decode;
}

// Every row has a nonzero cycle count and no opcode appears twice.
template <std::size_t N>
constexpr bool wellFormed(const std::array<Opcode, N>& table) {
  std::array<std::array<bool, 256>, kPageCount> seen{};
  for (const Opcode& row : table) {
    bool& slot = seen[pageOf(row.code)][row.code & 0xFF];
    if (slot || row.cycles == 0) return false;
    slot = true;
  }
  return true;
}

// The counts pin each table's size, so adding or removing a row for a model means updating its
// number here.
static_assert(std::size(kOpcodes6800) == 197 && wellFormed(kOpcodes6800));
static_assert(std::size(kOpcodes6801) == 220 && wellFormed(kOpcodes6801));
static_assert(std::size(kOpcodes68hc11) == 308 && wellFormed(kOpcodes68hc11));

constexpr Decode kDecode6800 = buildDecode(kOpcodes6800);
constexpr Decode kDecode6801 = buildDecode(kOpcodes6801);
constexpr Decode kDecode68hc11 = buildDecode(kOpcodes68hc11);

const Decode& decodeOf(Model model) {
  switch (model) {
    case Model::m6800:
      return kDecode6800;
    case Model::m6801:
      return kDecode6801;
    case Model::m68hc11:
      break;
  }
  return kDecode68hc11;
}

}  // namespace

// The core asks this only after finding zero cycles on page 0, so a prefix byte must have no row
// of its own there.
int pageOfPrefix(Model model, std::uint8_t byte) {
  return model == Model::m68hc11 ? pageSelectedBy(byte) : 0;
}

std::span<const Opcode> opcodeTable(Model model) {
  switch (model) {
    case Model::m6800:
      return kOpcodes6800;
    case Model::m6801:
      return kOpcodes6801;
    case Model::m68hc11:
      break;
  }
  return kOpcodes68hc11;
}

// The page is not checked and must be 0 to 3. The result points into static storage, or is null
// when the model lacks the opcode.
const Opcode* findOpcode(Model model, int page, std::uint8_t opcode) {
  const int row = decodeOf(model).row[page][opcode];
  return row < 0 ? nullptr : &opcodeTable(model)[row];
}

const std::uint8_t* cycleTable(Model model, int page) { return decodeOf(model).cycles[page].data(); }

}  // namespace cpu
