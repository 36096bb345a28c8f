// The S19 records, the listing layout, the cycle totals, the symbol table and
// the cross reference.
#include <gtest/gtest.h>

#include "test_support.h"

namespace xasm {
namespace {

using test::assemble;
using test::records;
using Lines = std::vector<std::string>;

// Two hex digits for each zero byte, as in the data field of an S1 record.
std::string zeros(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "00";
  return text;
}

TEST(S19, RecordsAndEndRecord) {
  struct Case {
    const char* source;
    Lines records;
  };
  // The count covers address, data and checksum, and the checksum is the complement of the sum's
  // low byte: 05+01+00+86+41 = CD gives 32. A record holds at most 32 data bytes, so zmb 33 needs
  // two. A gap left by rmb or a new org also starts a record, and S9 carries the address given to
  // end.
  const Case cases[] = {
      {"", {"S9030000FC"}},
      {" end\n", {"S9030000FC"}},
      {" org $100\n ldaa #$41\n", {"S1050100864132", "S9030000FC"}},
      {" org $1000\n jmp $1000\n", {"S10610007E10005B", "S9030000FC"}},
      {" org $100\nstart nop\n end start\n", {"S104010001F9", "S9030100FB"}},
      {" zmb 33\n", {"S1230000" + zeros(32) + "DC", "S104002000DB", "S9030000FC"}},
      {" org $0100\n fcb 1\n org $0080\n fcb 2\n", {"S104010001F9", "S10400800279", "S9030000FC"}},
      {" fcb 1\n rmb 4\n fcb 2\n", {"S104000001FA", "S104000502F4", "S9030000FC"}},
      // A record never runs past FFFF.
      {" org $fffe\n fcb 1,2,3\n", {"S105FFFE0102FA", "S104000003F8", "S9030000FC"}},
  };
  for (const Case& c : cases) EXPECT_EQ(records(assemble(c.source).object), c.records) << c.source;

  // The exact comparison above has already run, so a machine without srec_info loses only this
  // second opinion.
  if (!test::haveSrecInfo()) GTEST_SKIP() << "srec_info is not installed";
  const auto dir = test::makeScratchDir("srec_info");
  for (const Case& c : cases) {
    const auto file = dir / "case.s19";
    test::writeFile(file, assemble(c.source).object);
    EXPECT_TRUE(test::srecInfoAccepts(file)) << c.source;
  }
  std::filesystem::remove_all(dir);
}

TEST(S19, ErrorsInPass1LeaveTheObjectEmpty) {
  const test::Result r = assemble(" nop\n bogus\n");
  EXPECT_EQ(r.errors, 1);
  // The valid nop before the error must not reach the object either.
  EXPECT_EQ(r.object, "");
}

TEST(Listing, LineLayout) {
  std::string source = " org $100\n";
  for (int i = 2; i <= 11; ++i) source += "*\n";
  source += "start   ldaa  #'A    load\n";
  const test::Result r = assemble(source, {.listing = true, .cycleCounting = true});
  // The source text starts after 36 characters on each kind of line, whether the columns before it
  // hold bytes, cycles, only an address or nothing.
  EXPECT_NE(r.out.find("\n0012 0100 86 41              [  2 ] start   ldaa  #'A    load\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\n0011" + std::string(32, ' ') + "*\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n0001 0100" + std::string(27, ' ') + " org $100\n"), std::string::npos)
      << r.out;
}

TEST(Listing, LabelOnlyAndCommentLinesHaveNoAddress) {
  const test::Result r = assemble(" org 5\nhere\n\n", {.listing = true});
  const std::string blank(32, ' ');
  EXPECT_NE(r.out.find("0002" + blank + "here\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("0003" + blank + "\n"), std::string::npos) << r.out;
}

TEST(Listing, ContinuationLinesAndTheSixtyFourByteLimit) {
  const test::Result r = assemble(" fill 0,100\n", {.listing = true});
  std::string expected = "  NOTE (line 1):  Many bytes; listing abbreviated\n";
  const std::string indent(9, ' ');
  expected += "0001 0000 00 00 00 00 00 00" + std::string(9, ' ') + " fill 0,100\n";
  // Six bytes on the first line, nine lines of six and a last one of four make the 64 that are
  // listed. The object still has all 100, each as two digits with a space between bytes, hence 100
  // * 3 - 1.
  for (int i = 0; i < 9; ++i) expected += indent + " 00 00 00 00 00 00\n";
  expected += indent + " 00 00 00 00\n";
  EXPECT_NE(r.out.find(expected), std::string::npos) << r.out;
  EXPECT_EQ(test::objectBytes(r.object).size(), 100u * 3 - 1);
}

TEST(Listing, PageHeaders) {
  const test::Result r = assemble(" nop\n pag\n nop\n page\n", {.listing = true});
  const std::string pad(35, ' ');
  const std::string gap(24, ' ');
  // The pag and page lines are not listed themselves but still count, so the numbering goes from
  // 0001 to 0003. A form feed and a header stand in their place.
  const std::string expected = "0001 0000 01" + gap + " nop\n" + "\ft.asm" + pad +
                               "     page   2\n" + "0003 0001 01" + gap + " nop\n" + "\ft.asm" +
                               pad + "     page   3\n";
  EXPECT_NE(r.out.find(expected), std::string::npos) << r.out;
}

TEST(Listing, CycleTotals) {
  // The first two nops give 4. The nop after noc is not counted, contc goes on from 4 to 6, and a
  // new opt c starts again at zero, which leaves 2 at the end.
  const std::string source =
      " opt c\n nop\n nop\n opt noc\n nop\n opt contc\n nop\n opt noc\n opt c\n nop\n";
  const test::Result listed = assemble(source, {.listing = true});
  const std::size_t first = listed.out.find("opt noc\n  Cycles Counted:  4\n\n");
  // Each search starts behind the previous match, so the totals must appear in this order.
  const std::size_t second = listed.out.find("opt noc\n  Cycles Counted:  6\n\n", first + 1);
  const std::size_t last = listed.out.find("nop\n  Cycles Counted:  2\n\n", second + 1);
  EXPECT_NE(first, std::string::npos) << listed.out;
  EXPECT_NE(second, std::string::npos) << listed.out;
  EXPECT_NE(last, std::string::npos) << listed.out;

  // Unlisted, only the final total is printed.
  const test::Result unlisted = assemble(source);
  EXPECT_EQ(unlisted.out, "\n  Assembling t.asm\n  Cycles Counted:  2\n\n");
}

TEST(Listing, SymbolTableInByteOrder) {
  const test::Result r =
      assemble("b nop\nB nop\n_x nop\n.a nop\na1 nop\nneg equ -1\n", {.symbolTable = true});
  // Order follows the character codes: . is 2E, B is 42, _ is 5F and a is 61, so capitals come
  // before small letters. The value -1 shows as its 16 bits, ffff.
  EXPECT_EQ(r.out,
            "\n  Assembling t.asm\n"
            "\f.a               0003\n"
            "B                0001\n"
            "_x               0002\n"
            "a1               0004\n"
            "b                0000\n"
            "neg              ffff\n");
}

TEST(Listing, CrossReferenceContinuation) {
  std::string source = "v equ 5\nw equ 6\n";
  for (int i = 0; i < 22; ++i) source += " fcb v\n";
  source += " fcb w,w\n";
  const test::Result r = assemble(source, {.crossReference = true});
  std::string expected = "\n  Assembling t.asm\n";
  // The star marks the defining line. The first line has room for it and nine references, and a
  // continuation line for eleven, indented by 23 to sit under the first number. Two uses on one
  // line are listed twice, as 0025 for w.
  expected += "\fv                0005 *0001 0003 0004 0005 0006 0007 0008 0009 0010 0011 \n";
  expected += std::string(23, ' ') + "0012 0013 0014 0015 0016 0017 0018 0019 0020 0021 0022 \n";
  expected += std::string(23, ' ') + "0023 0024 \n";
  expected += "w                0006 *0002 0025 0025 \n";
  EXPECT_EQ(r.out, expected);
}

}  // namespace
}  // namespace xasm
