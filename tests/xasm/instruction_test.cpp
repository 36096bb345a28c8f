// Every mnemonic in every addressing mode it has: the bytes and the cycle
// count, written out from the 6800 opcode map.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "test_support.h"
#include "xasm/instruction_table.h"

namespace xasm {
namespace {

using test::assemble;
using test::objectBytes;

struct Form {
  int opcode = -1;  // -1: the instruction has no such form
  int cycles = 0;
};

// A form written as {} keeps opcode -1, and the loop over the rows tests for that to decide which
// operands to try.
struct Row {
  const char* name;
  Form immediate, direct, indexed, extended;
};

// Two upper-case digits with a leading zero, as in the object text compared against: 1 gives "01".
std::string hex(int byte) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X", byte);
  return text;
}

// Assembles one line at address 0 with cycle counting on.
void expectLine(const std::string& line, const std::string& bytes, int cycles) {
  // The leading space puts the mnemonic in the operation field, since a word in the first column
  // is taken as a label. With no org the line sits at address 0, which the branch tests don't
  // depend on because they use `*`.
  const test::Result r = assemble(" " + line + "\n", {.cycleCounting = true});
  EXPECT_EQ(r.errors, 0) << line << "\n" << r.out;
  EXPECT_EQ(objectBytes(r.object), bytes) << line;
  EXPECT_EQ(r.cycleTotal, static_cast<unsigned>(cycles)) << line;
}

TEST(Instructions, InherentOpcodesAndCycles) {
  // Aliases have rows of their own and must give their partner's byte: lsla and asla are both 48,
  // lslb and aslb both 58.
  const std::pair<const char*, Form> rows[] = {
      {"aba", {0x1B, 2}},  {"asla", {0x48, 2}}, {"aslb", {0x58, 2}}, {"asra", {0x47, 2}},
      {"asrb", {0x57, 2}}, {"cba", {0x11, 2}},  {"clc", {0x0C, 2}},  {"cli", {0x0E, 2}},
      {"clra", {0x4F, 2}}, {"clrb", {0x5F, 2}}, {"clv", {0x0A, 2}},  {"coma", {0x43, 2}},
      {"comb", {0x53, 2}}, {"daa", {0x19, 2}},  {"deca", {0x4A, 2}}, {"decb", {0x5A, 2}},
      {"des", {0x34, 4}},  {"dex", {0x09, 4}},  {"inca", {0x4C, 2}}, {"incb", {0x5C, 2}},
      {"ins", {0x31, 4}},  {"inx", {0x08, 4}},  {"lsla", {0x48, 2}}, {"lslb", {0x58, 2}},
      {"lsra", {0x44, 2}}, {"lsrb", {0x54, 2}}, {"nega", {0x40, 2}}, {"negb", {0x50, 2}},
      {"nop", {0x01, 2}},  {"psha", {0x36, 4}}, {"pshb", {0x37, 4}}, {"pula", {0x32, 4}},
      {"pulb", {0x33, 4}}, {"rola", {0x49, 2}}, {"rolb", {0x59, 2}}, {"rora", {0x46, 2}},
      {"rorb", {0x56, 2}}, {"rti", {0x3B, 10}}, {"rts", {0x39, 5}},  {"sba", {0x10, 2}},
      {"sec", {0x0D, 2}},  {"sei", {0x0F, 2}},  {"sev", {0x0B, 2}},  {"swi", {0x3F, 12}},
      {"tab", {0x16, 2}},  {"tap", {0x06, 2}},  {"tba", {0x17, 2}},  {"tpa", {0x07, 2}},
      {"tsta", {0x4D, 2}}, {"tstb", {0x5D, 2}}, {"tsx", {0x30, 4}},  {"txs", {0x35, 4}},
      {"wai", {0x3E, 9}},
  };
  for (const auto& [name, form] : rows) {
    // The operand field of an inherent instruction is a comment.
    expectLine(std::string(name) + " junk", hex(form.opcode), form.cycles);
  }
}

TEST(Instructions, AddressedFormsOpcodesAndCycles) {
  // The columns are immediate, direct, indexed and extended, and within a row the opcode rises by
  // $10 from one to the next, as 89, 99, A9, B9 for adca. That makes a mistyped entry easy to
  // spot.
  const Row rows[] = {
      {"adca", {0x89, 2}, {0x99, 3}, {0xA9, 5}, {0xB9, 4}},
      {"adcb", {0xC9, 2}, {0xD9, 3}, {0xE9, 5}, {0xF9, 4}},
      {"adda", {0x8B, 2}, {0x9B, 3}, {0xAB, 5}, {0xBB, 4}},
      {"addb", {0xCB, 2}, {0xDB, 3}, {0xEB, 5}, {0xFB, 4}},
      {"anda", {0x84, 2}, {0x94, 3}, {0xA4, 5}, {0xB4, 4}},
      {"andb", {0xC4, 2}, {0xD4, 3}, {0xE4, 5}, {0xF4, 4}},
      {"bita", {0x85, 2}, {0x95, 3}, {0xA5, 5}, {0xB5, 4}},
      {"bitb", {0xC5, 2}, {0xD5, 3}, {0xE5, 5}, {0xF5, 4}},
      {"cmpa", {0x81, 2}, {0x91, 3}, {0xA1, 5}, {0xB1, 4}},
      {"cmpb", {0xC1, 2}, {0xD1, 3}, {0xE1, 5}, {0xF1, 4}},
      {"eora", {0x88, 2}, {0x98, 3}, {0xA8, 5}, {0xB8, 4}},
      {"eorb", {0xC8, 2}, {0xD8, 3}, {0xE8, 5}, {0xF8, 4}},
      {"ldaa", {0x86, 2}, {0x96, 3}, {0xA6, 5}, {0xB6, 4}},
      {"ldab", {0xC6, 2}, {0xD6, 3}, {0xE6, 5}, {0xF6, 4}},
      {"oraa", {0x8A, 2}, {0x9A, 3}, {0xAA, 5}, {0xBA, 4}},
      {"orab", {0xCA, 2}, {0xDA, 3}, {0xEA, 5}, {0xFA, 4}},
      {"sbca", {0x82, 2}, {0x92, 3}, {0xA2, 5}, {0xB2, 4}},
      {"sbcb", {0xC2, 2}, {0xD2, 3}, {0xE2, 5}, {0xF2, 4}},
      {"suba", {0x80, 2}, {0x90, 3}, {0xA0, 5}, {0xB0, 4}},
      {"subb", {0xC0, 2}, {0xD0, 3}, {0xE0, 5}, {0xF0, 4}},
      {"jsr", {}, {0x9D, 8}, {0xAD, 8}, {0xBD, 9}},
      {"staa", {}, {0x97, 4}, {0xA7, 6}, {0xB7, 5}},
      {"stab", {}, {0xD7, 4}, {0xE7, 6}, {0xF7, 5}},
      {"sts", {}, {0x9F, 5}, {0xAF, 7}, {0xBF, 6}},
      {"stx", {}, {0xDF, 5}, {0xEF, 7}, {0xFF, 6}},
      {"cpx", {0x8C, 3}, {0x9C, 4}, {0xAC, 6}, {0xBC, 5}},
      {"lds", {0x8E, 3}, {0x9E, 4}, {0xAE, 6}, {0xBE, 5}},
      {"ldx", {0xCE, 3}, {0xDE, 4}, {0xEE, 6}, {0xFE, 5}},
      {"subd", {0x83, 3}, {0x93, 4}, {0xA3, 6}, {0xB3, 5}},
      // Memory-only: never direct; a small address is still extended.
      {"asl", {}, {}, {0x68, 7}, {0x78, 6}},
      {"asr", {}, {}, {0x67, 7}, {0x77, 6}},
      {"clr", {}, {}, {0x6F, 7}, {0x7F, 6}},
      {"com", {}, {}, {0x63, 7}, {0x73, 6}},
      {"dec", {}, {}, {0x6A, 7}, {0x7A, 6}},
      {"inc", {}, {}, {0x6C, 7}, {0x7C, 6}},
      {"jmp", {}, {}, {0x6E, 4}, {0x7E, 3}},
      {"lsl", {}, {}, {0x68, 7}, {0x78, 6}},
      {"lsr", {}, {}, {0x64, 7}, {0x74, 6}},
      {"neg", {}, {}, {0x60, 7}, {0x70, 6}},
      {"rol", {}, {}, {0x69, 7}, {0x79, 6}},
      {"ror", {}, {}, {0x66, 7}, {0x76, 6}},
      {"tst", {}, {}, {0x6D, 7}, {0x7D, 6}},
  };
  for (const Row& row : rows) {
    const std::string name = row.name;
    // These four load or compare 16 bits, so #$1234 gives both bytes, 12 34. The other
    // instructions with an immediate form keep only the low byte, 34, and that must not count as
    // an error.
    const bool word = name == "cpx" || name == "lds" || name == "ldx" || name == "subd";
    // A missing direct form marks the whole memory-only group at the end of the table, because the
    // rows before it all have one.
    const bool memoryOnly = row.direct.opcode < 0;
    // The stores and jsr have no immediate form and are passed over here. EncodingErrors checks
    // that such an operand is refused, using staa.
    if (row.immediate.opcode >= 0) {
      expectLine(name + " #$1234", hex(row.immediate.opcode) + (word ? " 12 34" : " 34"),
                 row.immediate.cycles);
    }
    // The size of the value picks the form: $12 fits in one byte and goes direct, while $1234
    // below needs the extended form.
    if (!memoryOnly) expectLine(name + " $12", hex(row.direct.opcode) + " 12", row.direct.cycles);
    expectLine(name + " $12,x", hex(row.indexed.opcode) + " 12", row.indexed.cycles);
    expectLine(name + " $1234", hex(row.extended.opcode) + " 12 34", row.extended.cycles);
    if (memoryOnly) {
      // With no direct form to choose, $12 is widened to the two-byte address 00 12 and costs the
      // extended cycle count.
      expectLine(name + " $12", hex(row.extended.opcode) + " 00 12", row.extended.cycles);
    }
  }
}

TEST(Instructions, RelativeBranches) {
  // bhs repeats the opcode of bcc, 24, and blo that of bcs, 25, as they are two names for one
  // branch.
  const std::pair<const char*, Form> rows[] = {
      {"bcc", {0x24, 4}}, {"bcs", {0x25, 4}}, {"beq", {0x27, 4}}, {"bge", {0x2C, 4}},
      {"bgt", {0x2E, 4}}, {"bhi", {0x22, 4}}, {"bhs", {0x24, 4}}, {"ble", {0x2F, 4}},
      {"blo", {0x25, 4}}, {"bls", {0x23, 4}}, {"blt", {0x2D, 4}}, {"bmi", {0x2B, 4}},
      {"bne", {0x26, 4}}, {"bpl", {0x2A, 4}}, {"bra", {0x20, 4}}, {"bsr", {0x8D, 8}},
      {"bvc", {0x28, 4}}, {"bvs", {0x29, 4}},
  };
  for (const auto& [name, form] : rows) {
    // The offset counts from the instruction after the two-byte branch, so *+$12 is stored as $12
    // - 2 = $10.
    expectLine(std::string(name) + " *+$12", hex(form.opcode) + " 10", form.cycles);
  }
}

TEST(Instructions, EachCpuFindsEveryMnemonicOnce) {
  // The totals include aliases such as lsl and bhs as names of their own. Adding or removing a
  // mnemonic in the instruction table means changing the count for each CPU that has it.
  const std::pair<Cpu, std::size_t> counts[] = {
      {Cpu::m6800, 113}, {Cpu::m6801, 124}, {Cpu::m68hc11, 145}};
  for (const auto& [cpu, count] : counts) {
    const InstructionSet& set = InstructionSet::of(cpu);
    EXPECT_EQ(set.instructions().size(), count);
    // Comparing addresses, not names, also catches duplicates: a lookup can return only one of two
    // entries with the same name, so the other would fail here.
    for (const Instruction& i : set.instructions()) EXPECT_EQ(set.findInstruction(i.name), &i);
    for (const Directive& d : directiveTable) {
      EXPECT_EQ(set.findDirective(d.name), &d) << d.name;
      // A name may not be both directive and instruction, or the meaning of a line would depend on
      // which table is searched first.
      EXPECT_EQ(set.findInstruction(d.name), nullptr) << d.name;
    }
    EXPECT_EQ(set.findInstruction("lda"), nullptr);
  }
}

struct LineCase {
  const char* source;
  const char* bytes;
  const char* message;  // "" for a clean line
};

// An empty message demands a line with no errors or warnings. Otherwise the output only has to
// contain the text, so a case may give just the part of the message that matters. The bytes are
// compared either way.
void expectCases(const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) {
    const test::Result r = assemble(c.source, {.listing = true});
    EXPECT_EQ(objectBytes(r.object), c.bytes) << c.source;
    if (*c.message == '\0') {
      EXPECT_EQ(r.errors + r.warnings, 0) << c.source << "\n" << r.out;
    } else {
      EXPECT_NE(r.out.find(c.message), std::string::npos) << c.source << "\n" << r.out;
    }
  }
}

TEST(Instructions, OperandForms) {
  // Operators apply from left to right: 2+3*4 is (2+3)*4 = 20, or $14. #300 is $12C and keeps 2C,
  // while -1 is FFFF and so goes extended. A lone x is the index register, but x+1 is an
  // expression on the symbol x. A branch reaches -128 to +127 from the next instruction, thus
  // *-126 to *+129, and the distance wraps at 64K: from $FFF2 to $0002 is $10.
  expectCases({
      {" LDAA #$41\n ldaa #$41\n Ldaa #'A\n", "86 41 86 41 86 41", ""},
      {" ldaa #2+3*4\n", "86 14", ""},
      {" ldaa #300\n", "86 2C", ""},
      {" ldaa $80\n", "96 80", ""},
      {" ldaa $100\n", "B6 01 00", ""},
      {" ldaa >$80\n", "B6 00 80", ""},
      {" ldaa <$1234\n", "96 34", ""},
      {" ldaa -1\n", "B6 FF FF", ""},
      {" ldx #$1234\n", "CE 12 34", ""},
      {" subd #1\n", "83 00 01", ""},
      {" jsr $10\n", "9D 10", ""},
      {" clr 5\n", "7F 00 05", ""},
      {" jmp #5\n", "7E 00 05", ""},
      {" ldaa x\n ldaa ,X\n ldaa X ; comment\n ldaa 0,x\n", "A6 00 A6 00 A6 00 A6 00", ""},
      {"x equ 2\n ldaa x+1\n", "96 03", ""},
      {" ldaa 5,y\n", "A6 05", "Warning --- Indexed Addressing Assumed"},
      {" ldaa ,\n", "A6 00", "Warning --- Indexed Addressing Assumed"},
      {" ldaa -1,x\n", "A6 FF", "Warning --- Value Truncated"},
      {" ldaa 256,x\n", "A6 00", "Warning --- Value Truncated"},
      {" bra *\n", "20 FE", ""},
      {" bra *-126\n bra *+129\n", "20 80 20 7F", ""},
      {" org $fff0\n bra $0002\n", "20 10", ""},
  });
}

TEST(Instructions, EncodingErrors) {
  // The two kinds of error differ in what remains. A bad mode or mnemonic leaves the object empty,
  // even for the good nop after it. A branch out of range still produces an object, with offset
  // FE, a branch to itself. *+200 needs +198 and *-127 needs -129, both outside -128 to +127.
  expectCases({
      {" staa #1\n nop\n", "", "Error -> Immediate Addressing Illegal"},
      {" bra *+200\n", "20 FE", "Error -> Branch out of Range"},
      {" bra *-127\n", "20 FE", "Error -> Branch out of Range"},
      {" lda #1\n", "", "Error -> Unrecognized Mnemonic"},
  });
}

// `asl a` is a memory instruction on a symbol named a; the warning names
// the accumulator form the writer probably meant.
TEST(Instructions, AccumulatorWrittenAsOperandIsWarned) {
  // The warning needs an operand that is exactly a or b, in either case, and a mnemonic with an
  // accumulator form. So jmp a, asl ab, asl a+1 and ldaa a stay silent. The bytes are those of the
  // memory instruction, warning or not.
  expectCases({
      {"a equ $10\n asl a\n", "78 00 10",
       "Warning --- Operand a is read as an address; for the accumulator write asla"},
      {"B equ 1\n clr B ; comment\n", "7F 00 01",
       "Warning --- Operand B is read as an address; for the accumulator write clrb"},
      {"a equ 2\n tst a\n", "7D 00 02", "write tsta"},
      {"a equ 2\n jmp a\n", "7E 00 02", ""},
      {"ab equ 2\n asl ab\n", "78 00 02", ""},
      {"a equ 2\n asl a+1\n", "78 00 03", ""},
      {"a equ 2\n ldaa a\n", "96 02", ""},
  });
  // Here a is not defined at all, and the hint must still appear beside whatever else is reported.
  const test::Result undefined = assemble(" neg a\n");
  EXPECT_NE(undefined.out.find("for the accumulator write nega"), std::string::npos)
      << undefined.out;
}

TEST(Instructions, ForwardReferencesKeepSizes) {
  // The size is fixed when the line is first read. An operand not yet defined gets three bytes,
  // and keeps them even when the address turns out small: later is 3, yet the bytes are B6 00 03.
  // Changing to the short form afterwards would move the labels behind it. A `<` forces the short
  // form from the start, and a reference after the definition picks it by itself, as 96 06.
  expectCases({
      {" ldaa later\nlater nop\n", "B6 00 03 01", ""},
      {" ldaa <later\nlater nop\n", "96 02 01", ""},
      {" ldaa later\n ldaa later\nlater nop\n ldaa later\n", "B6 00 06 B6 00 06 01 96 06", ""},
      // Two forward references on one line: both records are consumed there,
      // so the next line is not forced.
      {" fdb a,b\n ldaa a\na nop\nb nop\n ldaa b\n", "00 07 00 08 B6 00 07 01 01 96 08", ""},
      {" ldaa #later\nlater nop\n", "86 02 01", ""},
  });
}

TEST(Instructions, UnrecognizedMnemonicStillDefinesLabel) {
  const test::Result r = assemble("here bogus\n");
  // Exactly one error is expected, so the label in front must not add a message of its own. The
  // object is wholly empty, without even the S9 record that an empty source gets.
  EXPECT_EQ(r.errors, 1);
  EXPECT_NE(r.out.find("  t.asm,1:  Error -> Unrecognized Mnemonic\n"), std::string::npos);
  EXPECT_EQ(r.object, "");
}

}  // namespace
}  // namespace xasm
