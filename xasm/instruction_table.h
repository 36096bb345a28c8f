// The instruction and directive tables: the 6800 instruction set with the
// aliases bhs, blo, lsl, lsla, lslb and the 16-bit subtract subd, then the
// directives. Both are sorted by name in byte order and searched by halving.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace xasm {

// How an instruction's operand is encoded.
enum class OperandClass : std::uint8_t {
  // The table opcode is the whole instruction, as with nop, 0x01.
  inherent = 0,        // one byte, no operand
  // The table opcode is the immediate form. On the 6800 the direct, indexed and extended forms lie
  // 0x10, 0x20 and 0x30 above it, so ldaa is 0x86, 0x96, 0xA6 and 0xB6.
  general = 1,         // immediate (8-bit), direct, indexed, extended
  // The displacement is signed and counts from the byte after the two-byte instruction, so 0x20
  // 0xFE is a bra to itself.
  relative = 3,        // opcode and 8-bit displacement
  // The opcode is a base to count from, not a form of the instruction itself: staa has 0x87 and
  // its direct form is 0x97. The base may even belong to another instruction, as 0x8D of jsr is
  // also bsr.
  noImmediate = 6,     // direct, indexed, extended
  // Here the base is the indexed form and the extended form lies 0x10 above it: jmp is 0x6E
  // indexed and 0x7E extended.
  memoryOnly = 15,     // indexed or extended, never direct
  // The forms step as for general, but the immediate one is three bytes long: ldx is 0xCE and two
  // value bytes, high byte first.
  wordImmediate = 16,  // immediate (16-bit), direct, indexed, extended
  // Marks an entry whose opcode field holds a DirectiveCode, which is not machine code.
  directive = 35,      // handled by the directives
};

// These numbers are stored in the eight-bit opcode field of Mnemonic, so they must fit in a byte.
// They mean nothing without the operand class: 1 is fcb in a directive entry but nop in an
// inherent one.
enum class DirectiveCode : std::uint8_t {
  rmb = 0,
  fcb = 1,
  fdb = 2,
  fcc = 3,
  org = 4,
  equ = 5,
  // Reached by two names, bsz and zmb.
  zeroBlock = 6,
  fill = 7,
  opt = 8,
  // Shared by nam, name, spc and ttl, which are thus found in the table like any other directive.
  ignored = 9,
  page = 10,
  end = 11,
};

// One row of either table. The rows are brace-initialised by position, so the order of the fields
// must match the order of the values there. The name is a view of a string literal and owns
// nothing.
struct Mnemonic {
  std::string_view name;
  OperandClass operandClass;
  std::uint8_t opcode;  // base opcode, or the directive code
  // Other addressing forms can take longer: ldaa has 2 here for immediate, while its extended form
  // takes 4 on the 6800. Directives have 0.
  std::uint8_t cycles;  // cycles of the form using the base opcode unchanged
};

namespace table_detail {
using C = OperandClass;
// A scoped enum does not convert to an integer by itself, and the rows need a std::uint8_t.
constexpr std::uint8_t code(DirectiveCode d) { return static_cast<std::uint8_t>(d); }
}  // namespace table_detail

// Built at compile time; the lambda is there to keep the short name C local to the initialiser.
// The name is the key, not the opcode: bhs repeats the 0x24 of bcc, blo the 0x25 of bcs, and lsl
// the 0x68 of asl.
inline constexpr std::array<Mnemonic, 113> instructionTable = [] {
  using table_detail::C;
  // The size stands here and in the declared type, and both must change with a new row. Too many
  // rows do not compile; a missing row leaves an entry with an empty name at the end, which the
  // sorting check below rejects.
  return std::array<Mnemonic, 113>{{
      {"aba", C::inherent, 0x1B, 2},      {"adca", C::general, 0x89, 2},
      {"adcb", C::general, 0xC9, 2},      {"adda", C::general, 0x8B, 2},
      {"addb", C::general, 0xCB, 2},      {"anda", C::general, 0x84, 2},
      {"andb", C::general, 0xC4, 2},      {"asl", C::memoryOnly, 0x68, 6},
      {"asla", C::inherent, 0x48, 2},     {"aslb", C::inherent, 0x58, 2},
      {"asr", C::memoryOnly, 0x67, 6},    {"asra", C::inherent, 0x47, 2},
      {"asrb", C::inherent, 0x57, 2},     {"bcc", C::relative, 0x24, 4},
      {"bcs", C::relative, 0x25, 4},      {"beq", C::relative, 0x27, 4},
      {"bge", C::relative, 0x2C, 4},      {"bgt", C::relative, 0x2E, 4},
      {"bhi", C::relative, 0x22, 4},      {"bhs", C::relative, 0x24, 4},
      {"bita", C::general, 0x85, 2},      {"bitb", C::general, 0xC5, 2},
      {"ble", C::relative, 0x2F, 4},      {"blo", C::relative, 0x25, 4},
      {"bls", C::relative, 0x23, 4},      {"blt", C::relative, 0x2D, 4},
      {"bmi", C::relative, 0x2B, 4},      {"bne", C::relative, 0x26, 4},
      {"bpl", C::relative, 0x2A, 4},      {"bra", C::relative, 0x20, 4},
      {"bsr", C::relative, 0x8D, 8},      {"bvc", C::relative, 0x28, 4},
      {"bvs", C::relative, 0x29, 4},      {"cba", C::inherent, 0x11, 2},
      {"clc", C::inherent, 0x0C, 2},      {"cli", C::inherent, 0x0E, 2},
      {"clr", C::memoryOnly, 0x6F, 6},    {"clra", C::inherent, 0x4F, 2},
      {"clrb", C::inherent, 0x5F, 2},     {"clv", C::inherent, 0x0A, 2},
      {"cmpa", C::general, 0x81, 2},      {"cmpb", C::general, 0xC1, 2},
      {"com", C::memoryOnly, 0x63, 6},    {"coma", C::inherent, 0x43, 2},
      {"comb", C::inherent, 0x53, 2},     {"cpx", C::wordImmediate, 0x8C, 3},
      {"daa", C::inherent, 0x19, 2},      {"dec", C::memoryOnly, 0x6A, 6},
      {"deca", C::inherent, 0x4A, 2},     {"decb", C::inherent, 0x5A, 2},
      {"des", C::inherent, 0x34, 4},      {"dex", C::inherent, 0x09, 4},
      {"eora", C::general, 0x88, 2},      {"eorb", C::general, 0xC8, 2},
      {"inc", C::memoryOnly, 0x6C, 6},    {"inca", C::inherent, 0x4C, 2},
      {"incb", C::inherent, 0x5C, 2},     {"ins", C::inherent, 0x31, 4},
      {"inx", C::inherent, 0x08, 4},      {"jmp", C::memoryOnly, 0x6E, 3},
      {"jsr", C::noImmediate, 0x8D, 7},   {"ldaa", C::general, 0x86, 2},
      {"ldab", C::general, 0xC6, 2},      {"lds", C::wordImmediate, 0x8E, 3},
      {"ldx", C::wordImmediate, 0xCE, 3}, {"lsl", C::memoryOnly, 0x68, 6},
      {"lsla", C::inherent, 0x48, 2},     {"lslb", C::inherent, 0x58, 2},
      {"lsr", C::memoryOnly, 0x64, 6},    {"lsra", C::inherent, 0x44, 2},
      {"lsrb", C::inherent, 0x54, 2},     {"neg", C::memoryOnly, 0x60, 6},
      {"nega", C::inherent, 0x40, 2},     {"negb", C::inherent, 0x50, 2},
      {"nop", C::inherent, 0x01, 2},      {"oraa", C::general, 0x8A, 2},
      {"orab", C::general, 0xCA, 2},      {"psha", C::inherent, 0x36, 4},
      {"pshb", C::inherent, 0x37, 4},     {"pula", C::inherent, 0x32, 4},
      {"pulb", C::inherent, 0x33, 4},     {"rol", C::memoryOnly, 0x69, 6},
      {"rola", C::inherent, 0x49, 2},     {"rolb", C::inherent, 0x59, 2},
      {"ror", C::memoryOnly, 0x66, 6},    {"rora", C::inherent, 0x46, 2},
      {"rorb", C::inherent, 0x56, 2},     {"rti", C::inherent, 0x3B, 10},
      {"rts", C::inherent, 0x39, 5},      {"sba", C::inherent, 0x10, 2},
      {"sbca", C::general, 0x82, 2},      {"sbcb", C::general, 0xC2, 2},
      {"sec", C::inherent, 0x0D, 2},      {"sei", C::inherent, 0x0F, 2},
      {"sev", C::inherent, 0x0B, 2},      {"staa", C::noImmediate, 0x87, 3},
      {"stab", C::noImmediate, 0xC7, 3},  {"sts", C::noImmediate, 0x8F, 4},
      {"stx", C::noImmediate, 0xCF, 4},   {"suba", C::general, 0x80, 2},
      {"subb", C::general, 0xC0, 2},      {"subd", C::wordImmediate, 0x83, 3},
      {"swi", C::inherent, 0x3F, 12},     {"tab", C::inherent, 0x16, 2},
      {"tap", C::inherent, 0x06, 2},      {"tba", C::inherent, 0x17, 2},
      {"tpa", C::inherent, 0x07, 2},      {"tst", C::memoryOnly, 0x6D, 6},
      {"tsta", C::inherent, 0x4D, 2},     {"tstb", C::inherent, 0x5D, 2},
      {"tsx", C::inherent, 0x30, 4},      {"txs", C::inherent, 0x35, 4},
      {"wai", C::inherent, 0x3E, 9},
  }};
}();

// Rows use the same type as the instructions, so one kind of result serves both tables. Synonyms
// get a row each with the same code, as pag and page do.
inline constexpr std::array<Mnemonic, 17> directiveTable = [] {
  using table_detail::C;
  using table_detail::code;
  using D = DirectiveCode;
  // A name that begins another goes first in byte order, so nam stands before name and pag before
  // page.
  return std::array<Mnemonic, 17>{{
      {"bsz", C::directive, code(D::zeroBlock), 0},
      {"end", C::directive, code(D::end), 0},
      {"equ", C::directive, code(D::equ), 0},
      {"fcb", C::directive, code(D::fcb), 0},
      {"fcc", C::directive, code(D::fcc), 0},
      {"fdb", C::directive, code(D::fdb), 0},
      {"fill", C::directive, code(D::fill), 0},
      {"nam", C::directive, code(D::ignored), 0},
      {"name", C::directive, code(D::ignored), 0},
      {"opt", C::directive, code(D::opt), 0},
      {"org", C::directive, code(D::org), 0},
      {"pag", C::directive, code(D::page), 0},
      {"page", C::directive, code(D::page), 0},
      {"rmb", C::directive, code(D::rmb), 0},
      {"spc", C::directive, code(D::ignored), 0},
      {"ttl", C::directive, code(D::ignored), 0},
      {"zmb", C::directive, code(D::zeroBlock), 0},
  }};
}();

namespace table_detail {
// True when each name is less than the one after it. A duplicate fails as well as a wrong order,
// so a search by halving can meet at most one match.
template <std::size_t N>
constexpr bool strictlySorted(const std::array<Mnemonic, N>& table) {
  // The predicate is the negated order, so the search stops at the first bad pair: asl, asla
  // passes, while asla, asl or asl, asl is found and gives false. With no bad pair it returns
  // end().
  return std::adjacent_find(table.begin(), table.end(), [](const Mnemonic& a, const Mnemonic& b) {
           return !(a.name < b.name);
         }) == table.end();
}
// Counts the rows of one operand class, for the compile-time checks below.
template <std::size_t N>
constexpr std::size_t countClass(const std::array<Mnemonic, N>& table, OperandClass c) {
  return static_cast<std::size_t>(std::count_if(
      table.begin(), table.end(), [c](const Mnemonic& m) { return m.operandClass == c; }));
}
}  // namespace table_detail

// A row put in the wrong place stops the build here instead of making some names impossible to
// find at run time.
static_assert(table_detail::strictlySorted(instructionTable), "instruction table must be sorted");
static_assert(table_detail::strictlySorted(directiveTable), "directive table must be sorted");
// The counts add up to the table size, 53 + 20 + 18 + 5 + 13 + 4 = 113, so no instruction can
// carry the directive class. A row given the wrong class changes two counts; a new instruction
// needs its count raised here.
static_assert(table_detail::countClass(instructionTable, OperandClass::inherent) == 53 &&
                  table_detail::countClass(instructionTable, OperandClass::general) == 20 &&
                  table_detail::countClass(instructionTable, OperandClass::relative) == 18 &&
                  table_detail::countClass(instructionTable, OperandClass::noImmediate) == 5 &&
                  table_detail::countClass(instructionTable, OperandClass::memoryOnly) == 13 &&
                  table_detail::countClass(instructionTable, OperandClass::wordImmediate) == 4,
              "every instruction has one of the six encodings (113 in all)");
static_assert(table_detail::countClass(directiveTable, OperandClass::directive) == 17);

// The instruction entry, else the directive entry, else nullptr. `name` is
// already lower case.
const Mnemonic* findMnemonic(std::string_view name);

}  // namespace xasm
