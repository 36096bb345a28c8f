/*
 * Feeds single source lines to splitLine and compares the fields and the printed diagnostic with a
 * table of expected results.
 */
#include "xasm/scanner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace xasm {
namespace {

struct Case {
  const char* text;
  bool isStatement;
  const char* label;
  const char* mnemonic;
  const char* operand;
  const char* message;  // printed diagnostic, "" for none
};

TEST(Scanner, SplitsFields) {
  // The rows pin the limits: a 16-letter label is cut to 15 with a warning, and an 11-letter
  // mnemonic to 9 with an error. Mnemonics are lowered but labels keep their case. An empty line
  // is no statement, yet a line of blanks is one with empty fields.
  const Case cases[] = {
      {"", false, "", "", "", ""},
      {"* comment", false, "", "", "", ""},
      {"; comment", false, "", "", "", ""},
      {"start   LDAA  #'A    load", true, "start", "ldaa", "#'A    load", ""},
      {"  nop", true, "", "nop", "", ""},
      {"loop:", true, "loop", "", "", ""},
      {"loop;comment", true, "loop", "", ";comment", ""},
      {"\tinca\tjunk", true, "", "inca", "junk", ""},
      {"abcdefghijklmnop nop", true, "abcdefghijklmno", "nop", "",
       "  t.asm,7:  Warning --- Label too long\n"},
      {"abcdefghijklmno: nop", true, "abcdefghijklmno", "nop", "", ""},
      {"Loop  Nop", true, "Loop", "nop", "", ""},
      {" abcdefghijk 1", true, "", "abcdefghi", "1",
       "  t.asm,7:  Error -> Mnemonic/Directive too long\n"},
      {"   ", true, "", "", "", ""},
  };
  for (const Case& c : cases) {
    // Each case gets its own state and stream, so a diagnostic from one row cannot show up in the
    // next.
    AssemblyState state;
    state.fileName = "t.asm";
    state.lineInFile = 7;
    std::ostringstream out;
    Diagnostics diagnostics(state, out);
    const SourceLine line = splitLine(c.text, diagnostics);
    EXPECT_EQ(line.isStatement, c.isStatement) << c.text;
    EXPECT_EQ(line.label, c.label) << c.text;
    EXPECT_EQ(line.mnemonic, c.mnemonic) << c.text;
    EXPECT_EQ(line.operand, c.operand) << c.text;
    EXPECT_EQ(out.str(), c.message) << c.text;
  }
}

}  // namespace
}  // namespace xasm
