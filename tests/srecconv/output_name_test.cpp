/*
 * Checks how an input file name yields the name of its .BUF output, and how program arguments or a
 * typed line yield that input name. All checks compare returned strings, so no file is touched.
 */
#include "srecconv/output_name.h"

#include <gtest/gtest.h>

#include "srecconv/command_tail.h"

namespace srecconv {
namespace {

TEST(OutputName, FollowsTheFirstDotOfTheFileName) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // The cut is at the first dot after the last slash, so "v1.2/prog" keeps its directory whole and
  // only gains .BUF.
  constexpr Case kCases[] = {
      {"PROG.S19", "PROG.BUF"},
      {"PROG", "PROG.BUF"},
      {"my.prog.v2.s19", "my.BUF"},
      {"PROG.", "PROG.BUF"},
      {"../v1.2/prog.s19", "../v1.2/prog.BUF"},
      {"v1.2/prog", "v1.2/prog.BUF"},
      {"/abs/dir/a.b.c", "/abs/dir/a.BUF"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(outputNameFor(c.input), c.expected) << "input " << c.input;
  }
}

TEST(CommandTail, JoinsWordsWithSingleBlanksWithoutLeadingBlanks) {
  const char* one[] = {"srecconv", "PROG.S19"};
  const char* two[] = {"srecconv", "my", "prog.s19"};
  // Joined, these words give three blanks before prog.s19, and all three must go.
  const char* blank[] = {"srecconv", "  ", "prog.s19"};
  const char* none[] = {"srecconv"};
  EXPECT_EQ(commandTail(2, one), "PROG.S19");
  EXPECT_EQ(commandTail(3, two), "my prog.s19");
  EXPECT_EQ(commandTail(3, blank), "prog.s19");
  EXPECT_EQ(commandTail(1, none), "");
}

TEST(CommandTail, TypedNameLosesLeadingBlanksAndLineEnd) {
  EXPECT_EQ(typedName("  prog.s19\r\n"), "prog.s19");
  EXPECT_EQ(typedName("\n"), "");
}

}  // namespace
}  // namespace srecconv
