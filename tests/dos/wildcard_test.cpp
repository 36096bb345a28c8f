// DOS wildcards over host names.
#include <gtest/gtest.h>

#include "platform/dos/wildcard.h"

namespace platform::dos {
namespace {

// Letter case is ignored on both sides. A dot at the end of the pattern needs no dot in the name,
// so PROG. and PROG.* take PROG, but a pattern without a dot does not take PROG.ASM.
TEST(Wildcard, MatchesAsDosDid) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.*", "PROG.ASM", true},    {"*.*", "README", true},      {"*.*", ".", true},
      {"*.*", "..", true},          {"*", "prog.asm", true},      {"*.ASM", "prog.asm", true},
      {"*.ASM", "PROG", false},     {"*.ASM", "prog.asmx", false}, {"PROG.*", "PROG", true},
      {"PROG.*", "PROGRAM.ASM", false}, {"P?OG.ASM", "prog.asm", true}, {"PROG????.ASM", "PROG.ASM", true},
      {"?", "", true},              {"??", "abc", false},         {"*.S19", "a.b.s19", true},
      {"KORVIDA?.TRE", "korvidac.tre", true}, {"PROG.", "PROG", true}, {"PROG", "PROG.ASM", false},
      {"", "", true},               {"a*b*c", "aXbYc", true},     {"a*b*c", "aXbY", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
  }
}

}  // namespace
}  // namespace platform::dos
