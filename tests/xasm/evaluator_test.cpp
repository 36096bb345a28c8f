/*
 * Feeds single expressions to the evaluator and checks the success flag, the 16-bit value, the
 * place where reading stopped and the diagnostic. The fixture defines four symbols on pass 1 and
 * then moves the shared state to pass 2, where an unknown symbol is an error and uses are
 * recorded. The evaluator, the symbol table calls and the diagnostics all work on that one state,
 * so a test changes the pass simply by assigning to it.
 */
#include "xasm/evaluator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace xasm {
namespace {

// value is the result as a signed 16-bit number, so 65535 is written as -1. A failed case still
// has a defined value and rest, and both are checked.
struct Case {
  const char* text;
  bool ok;
  int value;
  const char* rest;     // text left after the expression
  const char* message;  // diagnostic text, "" for none
};

class EvaluatorTest : public ::testing::Test {
 protected:
  EvaluatorTest() {
    state.pass = 1;
    state.fileName = "t.asm";
    // Defined while the pass is 1, as a real run would do it. Loop has a capital so that looking
    // up loop can show that case matters, and x shows that a register letter may also be a symbol.
    for (auto [name, value] : {std::pair{"five", 5}, {"big", 0x1234}, {"x", 7}, {"Loop", 1}}) {
      symbols.define(name, static_cast<std::int16_t>(value), state, diagnostics);
    }
    state.pass = 2;
    // The value of * in the cases below.
    state.lineAddress = 0x100;
    state.fileIndex = 1;
    state.globalLine = 3;
    state.lineInFile = 3;
  }

  void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      // The stream is shared by all cases, so the previous case's text must go first.
      out.str("");
      Cursor cursor{c.text};
      EXPECT_EQ(evaluator.evaluate(cursor), c.ok) << c.text;
      EXPECT_EQ(evaluator.result(), c.value) << c.text;
      EXPECT_EQ(cursor.text.substr(cursor.pos), c.rest) << c.text;
      EXPECT_NE(out.str().find(c.message), std::string::npos) << c.text << ": " << out.str();
      // Searching for an empty message succeeds on whatever was printed, so silence needs this
      // check of its own.
      if (*c.message == '\0') {
        EXPECT_EQ(out.str(), "") << c.text;
      }
    }
  }

  // diagnostics and evaluator are built from the members above them, so this order of declaration
  // must stay.
  AssemblyState state;
  std::ostringstream out;
  Diagnostics diagnostics{state, out};
  SymbolTable symbols;
  ForwardReferences forwardRefs;
  Evaluator evaluator{state, symbols, forwardRefs, diagnostics};
};

// Operators have no precedence: 2+3*4 is 5*4 = 20, and $ff&$0f|$30^$01 goes 0F, 3F, 3E. Results
// are cut to 16 bits, so 70000 becomes 70000 - 65536 = 4464. A comma, blank or semicolon ends the
// expression normally, while another character such as ) is an error and stays in the rest. A base
// sign without digits is 0.
TEST_F(EvaluatorTest, EvaluatesLeftToRightInAllBases) {
  const std::vector<Case> cases = {
      {"2+3*4", true, 20, "", ""},
      {"10-3-2", true, 5, "", ""},
      {"7/2", true, 3, "", ""},
      {"-7/2", true, -3, "", ""},
      {"-7%2", true, -1, "", ""},
      {"7%-2", true, 1, "", ""},
      {"$ff&$0f|$30^$01", true, 0x3e, "", ""},
      {"%1010", true, 10, "", ""},
      {"@17", true, 15, "", ""},
      {"$1F+$1f", true, 62, "", ""},
      {"010", true, 10, "", ""},
      {"$", true, 0, "", ""},
      {"%", true, 0, "", ""},
      {"@", true, 0, "", ""},
      {"%102", false, 2, "2", "Error -> Improper character in expression"},
      {"12abc", false, 12, "abc", "Error -> Improper character in expression"},
      {"65535+1", true, 0, "", ""},
      {"32767+1", true, -32768, "", ""},
      {"70000", true, 4464, "", ""},
      {"256*256", true, 0, "", ""},
      {"5,x", true, 5, ",x", ""},
      {"5 +3", true, 5, " +3", ""},
      {"5;c", true, 5, ";c", ""},
      {"5)", false, 5, ")", "Error -> Improper character in expression"},
  };
  check(cases);
}

// * is the location where a term is expected and multiplication after one, so **2 is $100 * 2. The
// closing quote of a character is optional, and a character above 127 comes out negative: $E9 is
// 233 - 256 = -23. A minus may stand on one side of # but not on both. Division by zero reports an
// error yet succeeds with 0, so reading goes on.
TEST_F(EvaluatorTest, TermsCharactersAndSigns) {
  const std::vector<Case> cases = {
      {"'A", true, 65, "", ""},
      {"'A'", true, 65, "", ""},
      {"' '", true, 32, "", ""},
      {"'A'+1", true, 66, "", ""},
      {"'\xe9", true, -23, "", ""},
      {"'", false, 0, "", "Error -> NULL character constant not allowed"},
      {"*", true, 0x100, "", ""},
      {"*+2", true, 0x102, "", ""},
      {"**2", true, 0x200, "", ""},
      {"-5", true, -5, "", ""},
      {"#-5", true, -5, "", ""},
      {"-#5", true, -5, "", ""},
      {"##5", true, 5, "", ""},
      {"3--2", true, 5, "", ""},
      {"-#-5", false, 0, "-5", "Error -> Minus signs on both sides of #"},
      {"--5", false, 0, "-5", "Error -> Minus signs on both sides of #"},
      {" 5", false, 0, " 5", "Error -> Whitespace not allowed in expression"},
      {"", false, 0, "", "Error -> Missing or unidentifiable operand \n"},
      {"5+", false, 0, "", "Error -> Missing or unidentifiable operand \n"},
      {"five+big", true, 0x1239, "", ""},
      {"Loop", true, 1, "", ""},
      {"loop", true, 0, "", "Error -> symbol Undefined on pass 2"},
      {"x+1", true, 8, "", ""},
      {"1/0", true, 0, "", "Error -> Division by zero; 0 used"},
      {"5%0", true, 0, "", "Error -> Division by zero; 0 used"},
      {"-32768/-1", true, -32768, "", ""},
      {"$8000/-1+3", true, -32765, "", ""},
      {"-32768%-1", true, 0, "", ""},
  };
  check(cases);
}

// Values are 0 to 65535 and the arithmetic is wider than 16 bits, so `/`
// and `%` of an address give its unsigned quotient; negative terms keep
// their sign, and the result is cut to 16 bits.
TEST_F(EvaluatorTest, DivisionOfAddressesIsUnsigned) {
  // $FFFF*2/2 shows the wider arithmetic: 131070 / 2 is 65535, stored as -1, where a cut after the
  // multiplication would give $7FFF. In 0-10/3 the subtraction comes first, so -10 / 3 gives -3.
  // The product of five $FFFF is too large even for 64 bits, but its low 16 bits must still be
  // those of -1.
  const std::vector<Case> cases = {
      {"$FC19/256", true, 0xFC, "", ""},
      {"$FFFF/2", true, 0x7FFF, "", ""},
      {"$8000%7", true, 1, "", ""},
      {"$8000/2", true, 0x4000, "", ""},
      {"$FFFF*2/2", true, -1, "", ""},
      {"-10/3", true, -3, "", ""},
      {"-10%3", true, -1, "", ""},
      {"0-10/3", true, -3, "", ""},
      {"big/256", true, 0x12, "", ""},
      {"$FFFF*$FFFF*$FFFF*$FFFF*$FFFF", true, -1, "", ""},
  };
  check(cases);
}

// A symbol unknown on pass 1 forces the extended form, because its size must be settled before its
// value is known; a part of a sum is enough, as in five+later. An explicit < overrides that. A
// known small value such as five sets neither flag.
TEST_F(EvaluatorTest, ForceFlags) {
  struct Flags {
    const char* text;
    int pass;
    bool forceDirect;
    bool forceExtended;
  };
  const Flags cases[] = {
      {"<$1234", 2, true, false}, {">5", 2, false, true},     {"five", 2, false, false},
      {"later", 1, false, true},  {"<later", 1, true, false}, {"five+later", 1, false, true},
  };
  for (const Flags& c : cases) {
    state.pass = c.pass;
    Cursor cursor{c.text};
    evaluator.evaluate(cursor);
    EXPECT_EQ(evaluator.forceDirect(), c.forceDirect) << c.text;
    EXPECT_EQ(evaluator.forceExtended(), c.forceExtended) << c.text;
  }
}

TEST_F(EvaluatorTest, Pass2UsesAreAppendedToTheReferenceList) {
  Cursor cursor{"five+five"};
  evaluator.evaluate(cursor);
  EXPECT_EQ(symbols.references(*symbols.find("five")), (std::vector<std::uint32_t>{0, 3, 3}));
}

}  // namespace
}  // namespace xasm
