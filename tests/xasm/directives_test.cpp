/*
 * Runs short source texts through the whole assembler and checks the directives by their effects:
 * object bytes, final location counter, listing and messages. Most tests are tables handed to
 * expectCases, which assembles each text afresh, so no symbol or address carries over between
 * rows. Options and entry points have loops or calls of their own, because they depend on listing
 * lines or on several files sharing their symbols.
 */
#include <gtest/gtest.h>

#include "test_support.h"

namespace xasm {
namespace {

using test::assemble;
using test::objectBytes;

// Joins count copies with single blanks, in the form objectBytes returns: ("00", 3) gives "00 00
// 00". A count of 0 gives an empty string.
std::string repeated(const std::string& byte, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += (i ? " " : "") + byte;
  return bytes;
}

struct Case {
  const char* source;
  std::string bytes;    // object bytes of an error-free run
  int endAddress;       // location counter at the end of the last pass
  const char* message;  // "" for none (then no error and no warning)
};

// With an empty message the run must have no error and no warning. With a message, just its
// presence is checked, so further messages would go unnoticed. A note counts as neither, which is
// why a row expecting one names its text.
void expectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const test::Result r = assemble(c.source, {.listing = true});
    EXPECT_EQ(objectBytes(r.object), c.bytes) << c.source;
    EXPECT_EQ(r.endAddress, c.endAddress) << c.source;
    if (*c.message == '\0') {
      EXPECT_EQ(r.errors + r.warnings, 0) << c.source << "\n" << r.out;
    } else {
      EXPECT_NE(r.out.find(c.message), std::string::npos) << c.source << "\n" << r.out;
    }
  }
}

// fcb keeps the low byte and warns about $103, while a leading < accepts the cut silently; fdb
// cuts $10000 to 0 without a warning. A blank ends the operand, so "1 ,2" is one byte. fcc takes
// its first character as the delimiter, even a letter such as x, but a semicolon starts a comment.
// With the closing delimiter missing, the location still advances by the two characters read.
TEST(Directives, Constants) {
  expectCases({
      {" fcb 1,2,$103\n", "01 02 03", 3, "Warning --- Value truncated"},
      {" fcb <$103\n", "03", 1, ""},
      {" fcb -1\n", "FF", 1, ""},
      {" fcb 1, 2\n", "01 02", 2, ""},
      {" fcb 1 ,2\n", "01", 1, ""},
      {" fdb $1234,5\n", "12 34 00 05", 4, ""},
      {" fdb -1,$10000\n", "FF FF 00 00", 4, ""},
      {" fcc /AB/\n", "41 42", 2, ""},
      {" fcc \"AB\"\n", "41 42", 2, ""},
      {" fcc /text/ more\n", "74 65 78 74", 4, ""},
      {" fcc xA Bx\n", "41 20 42", 3, ""},
      {" fcc /AB\n", "", 2, "Error -> Missing Delimiter"},
      {" fcc\n", "", 0, "Error -> No characters specified"},
      {" fcc ;x;\n", "", 0, "Error -> No characters specified"},
  });
}

// A label on org gets the address from before the move, so start is 0 although the code ends at
// $102. rmb advances the location without object bytes: 10 reserved and 2 from fdb end at 12. "a
// equ b" ahead of b gives a different value on each pass, hence the phasing error. A failing org
// leaves the location at $2000.
TEST(Directives, LocationAndSymbols) {
  expectCases({
      {" org $10\nhere equ *\n fdb here\n", "00 10", 0x12, ""},
      {"start org $100\n fdb start\n", "00 00", 0x102, ""},
      {"buf rmb 10\n fdb buf\n", "00 00", 12, ""},
      {"five equ 2+3\n fcb five\n", "05", 1, ""},
      {" equ 5\n", "", 0, "Error -> EQU requires label"},
      {"a equ 1\na equ 2\n", "", 0, "Error -> Symbol Redefined"},
      {"a equ b\nb equ 1\n", "", 0, "Error -> Phasing Error"},
      {"a nop\na nop\n", "", 2, "Error -> Symbol Redefined"},
      {"1abc nop\n", "", 1, "Error -> Illegal Symbol Name"},
      {" org $2000\n org\n", "", 0x2000, "Error -> Missing or unidentifiable operand "},
  });
}

// Counts are read as signed 16-bit numbers, so $8000 is -32768 and is refused like -2. Zero is
// allowed and emits nothing. fill needs the comma, though a blank may follow it.
TEST(Directives, Blocks) {
  expectCases({
      {" zmb 3\n", "00 00 00", 3, ""},
      {" bsz 0\n", "", 0, ""},
      {" fill $FF,2\n", "FF FF", 2, ""},
      {" fill 'A, 3\n", "41 41 41", 3, ""},
      {" fill $FF 2\n", "", 0, "Error -> Missing comma in fill statement"},
      {" zmb 65\n", repeated("00", 65), 65, "  NOTE (line 1):  Many bytes; listing abbreviated\n"},
      // A negative count must not wrap into a huge block.
      {" rmb -1\n", "", 0, "Error -> Negative count; nothing reserved or emitted"},
      {" zmb -2\n", "", 0, "Error -> Negative count; nothing reserved or emitted"},
      {" bsz $8000\n", "", 0, "Error -> Negative count; nothing reserved or emitted"},
      {" fill 0,-5\n", "", 0, "Error -> Negative count; nothing reserved or emitted"},
  });
}

TEST(Directives, NoteOnlyAboveSixtyFourBytes) {
  EXPECT_EQ(assemble(" zmb 64\n", {.listing = true}).out.find("NOTE"), std::string::npos);
  EXPECT_NE(assemble(" zmb 65\n", {.listing = true}).out.find("NOTE"), std::string::npos);
  EXPECT_EQ(assemble(" zmb 65\n").out.find("NOTE"), std::string::npos);  // listing off
}

// The runs start without the listing option, so a listed nop is the work of opt. A blank ends the
// operand, so in "l c" the c is a comment and no cycles appear. A word that merely begins with a
// valid option, such as list, is refused.
TEST(Directives, Options) {
  struct OptCase {
    const char* line;
    bool listed;  // the following nop is listed
    bool cycles;  // and its cycles shown
    const char* message;
  };
  const OptCase cases[] = {
      {" opt l,c\n", true, true, ""},
      {" opt L, C\n", true, true, ""},
      {" opt l c\n", true, false, ""},
      {" opt list\n", false, false, "Error -> Unrecognized or missing OPT"},
      {" opt\n", false, false, "Error -> Unrecognized or missing OPT"},
      {" opt l;comment\n", true, false, ""},
      {" opt contc,l\n", true, true, ""},
  };
  for (const OptCase& c : cases) {
    const test::Result r = assemble(std::string(c.line) + " nop\n");
    EXPECT_EQ(r.out.find("0002 0000 01") != std::string::npos, c.listed) << c.line << r.out;
    EXPECT_EQ(r.out.find("[  2 ]") != std::string::npos, c.cycles) << c.line << r.out;
    if (*c.message != '\0') {
      EXPECT_NE(r.out.find(c.message), std::string::npos) << c.line;
    }
  }
  // opt l is listed itself, opt nol is not.
  const test::Result r = assemble(" opt l\n opt nol\n nop\n");
  // The option takes effect before its own line is printed: opt l already shows itself, and opt
  // nol is already hidden.
  EXPECT_NE(r.out.find("0001" + std::string(32, ' ') + " opt l\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("opt nol"), std::string::npos) << r.out;
}

// The naming and layout directives emit nothing. end stops the assembly, so the second nop adds no
// byte and the location stays at 1.
TEST(Directives, IgnoredAndEnd) {
  expectCases({
      {" nam prog\n name x\n spc 2\n ttl Title\n", "", 0, ""},
      {" nop\n end\n nop\n", "01", 1, ""},
      {" nop\n end ; done\n", "01", 1, ""},
      {" nop\n end )\n", "", 1, "Warning --- Comments following END should start with semicolon"},
  });
}

TEST(Directives, EntryPointAcrossFiles) {
  const test::Sources sources = {
      {"a.asm", " nop\nstart nop\n end start\n"},
      {"b.asm", "other nop\n end start\n"},
      {"c.asm", " end other\n"},
  };
  // Symbols are shared between the files, so b.asm can name the start of a.asm. Giving the same
  // entry point twice is just a warning.
  const test::Result same = test::assembleFiles(sources, {"a.asm", "b.asm"}, {.listing = true});
  EXPECT_NE(same.out.find("  b.asm,2:  Warning --- Entry point already specified\n"),
            std::string::npos)
      << same.out;
  // start follows a one-byte nop, so the entry address is 0001. The checksum is the complement of
  // 03 + 00 + 01 = 04, which is FB.
  EXPECT_EQ(test::records(same.object).back(), "S9030001FB");

  // other lies in b.asm, behind the two bytes of a.asm, so its address 2 conflicts with the
  // earlier 1. c.asm may name it before b.asm is read because the message comes on a pass that
  // already knows the symbol.
  const test::Result differ = test::assembleFiles(sources, {"a.asm", "c.asm", "b.asm"});
  EXPECT_NE(differ.out.find("  c.asm,1:  Error -> Entry point redefined\n"), std::string::npos)
      << differ.out;
}

}  // namespace
}  // namespace xasm
