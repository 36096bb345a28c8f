// Division and remainder against GNU as for the 68HC11: the quotient of an
// address is unsigned ($FC19/256 is $FC, as every assembler of the family
// gives), a negative operand keeps its sign.
#include <gtest/gtest.h>

#include "peer_assemblers.h"
#include "test_support.h"

namespace xasm {
namespace {

TEST(Division, MatchesGnuAs) {
  struct Case {
    const char* expression;
    const char* bytes;  // of `ldx #expression`
  };
  const Case cases[] = {
      {"$FC19/256", "CE 00 FC"}, {"$FFFF/2", "CE 7F FF"},    {"-10/3", "CE FF FD"},
      {"$8000%7", "CE 00 01"},   {"-32768/-1", "CE 80 00"}, {"-10%3", "CE FF FF"},
  };
  std::string gnuSource;
  for (const Case& c : cases) {
    const test::Result r = test::assemble(std::string(" ldx #") + c.expression + "\n");
    EXPECT_EQ(r.errors, 0) << c.expression << r.out;
    EXPECT_EQ(test::objectBytes(r.object), c.bytes) << c.expression;
    gnuSource += " ldx #" + test::gnuHex(c.expression) + "\n";
  }
  const test::Result high = test::assemble(" ldaa #$FC19/256\n");
  EXPECT_EQ(test::objectBytes(high.object), "86 FC");

  if (!test::haveGnuAs()) GTEST_SKIP() << "m68hc11-as is not installed";
  const std::optional<test::Image> image = test::gnuAs(gnuSource);
  ASSERT_TRUE(image.has_value());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(test::bytesAt(*image, static_cast<std::uint32_t>(3 * i), 3), cases[i].bytes)
        << cases[i].expression;
  }
}

}  // namespace
}  // namespace xasm
