// Taking command lines apart.
#include <gtest/gtest.h>

#include "platform/dos/command_parser.h"
#include "platform/dos/internal_commands.h"

namespace platform::dos {
namespace {

using Words = std::vector<std::string>;

// Feeds whole command lines to parseCommandLine and compares the stages it returns, then checks
// separateInternalName on lists of words. A stage holds its words, the input and output file
// names, the append mark and its text with the redirections cut out. Quotes are dropped from words
// but stay in that text. A blank line succeeds with no stages, while a line with a missing part is
// refused.
TEST(CommandParser, SplitsStagesWordsAndRedirections) {
  struct Case {
    const char* line;
    std::vector<CommandStage> stages;
  };
  // In the SORT row the text ends in two blanks: one from before "<" and one from between IN.TXT
  // and ">".
  const Case cases[] = {
      {"", {}},
      {"   ", {}},
      {"XASM MAIN.ASM  -L", {{Words{"XASM", "MAIN.ASM", "-L"}, "", "", false, "XASM MAIN.ASM  -L"}}},
      {"xasm a.asm > a.lst", {{Words{"xasm", "a.asm"}, "", "a.lst", false, "xasm a.asm "}}},
      {"DIR>>LOG.TXT", {{Words{"DIR"}, "", "LOG.TXT", true, "DIR"}}},
      {"SORT < IN.TXT > OUT.TXT", {{Words{"SORT"}, "IN.TXT", "OUT.TXT", false, "SORT  "}}},
      {"TYPE A.TXT | FIND \"x y\" | SORT",
       {{Words{"TYPE", "A.TXT"}, "", "", false, "TYPE A.TXT "},
        {Words{"FIND", "x y"}, "", "", false, " FIND \"x y\" "},
        {Words{"SORT"}, "", "", false, " SORT"}}},
      {"ED \"my file.asm\" a;b $(rm) x&y it's",
       {{Words{"ED", "my file.asm", "a;b", "$(rm)", "x&y", "it's"}, "", "", false,
         "ED \"my file.asm\" a;b $(rm) x&y it's"}}},
      {"ECHO \"a|b>c\"", {{Words{"ECHO", "a|b>c"}, "", "", false, "ECHO \"a|b>c\""}}},
      {"ED \"\"", {{Words{"ED", ""}, "", "", false, "ED \"\""}}},
  };
  for (const Case& c : cases) {
    const auto stages = parseCommandLine(c.line);
    ASSERT_TRUE(stages) << c.line;
    EXPECT_EQ(*stages, c.stages) << c.line;
  }
}

TEST(CommandParser, RefusesBrokenLines) {
  for (const char* line : {"DIR >", "SORT <", "| SORT", "DIR |", "DIR | | SORT", "DIR > | X"}) {
    EXPECT_FALSE(parseCommandLine(line)) << line;
  }
}

TEST(CommandParser, InternalNamesNeedNoBlank) {
  struct Case {
    Words in;
    Words out;
  };
  // CD splits off before a backslash or a dot but not before a letter, so CDROM.EXE stays whole.
  // XASM.EXE stays whole although a dot follows the name.
  const Case cases[] = {
      {{"CD\\WORK"}, {"CD", "\\WORK"}}, {{"cd.."}, {"cd", ".."}},     {{"CD\\"}, {"CD", "\\"}},
      {{"CDROM.EXE"}, {"CDROM.EXE"}},  {{"XASM.EXE", "A"}, {"XASM.EXE", "A"}}, {{"CD", "\\X"}, {"CD", "\\X"}},
  };
  for (const Case& c : cases) EXPECT_EQ(separateInternalName(c.in), c.out) << c.in.front();
}

}  // namespace
}  // namespace platform::dos
