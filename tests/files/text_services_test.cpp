// Check file name, Split path, Next word, Sort texts.
#include <gtest/gtest.h>

#include "files/file_name_check.h"
#include "files/next_word.h"
#include "files/sort_texts.h"
#include "files/split_path.h"

namespace files {
namespace {

TEST(CheckFileName, RefusesWhatTheEnvironmentCannotUse) {
  struct Case {
    const char* name;
    bool accepted;
  };
  // The limits show in the pairs. An extension of four characters passes (PROG.ABCD) and one of
  // five is refused (A.LONGX). A second dot is allowed, and so is an empty name, but a path that
  // ends in a backslash is refused because no name follows it.
  const Case cases[] = {
      {"PROG.ASM", true},       {"C:\\SRC\\PROG.ASM", true}, {"", true},        {"PROG", true},
      {"PROG-1.ASM", false},    {"MY_FILE.ASM", false},    {"C:\\SRC\\", false}, {"A.LONGX", false},
      {"PROG.ABCD", true},      {"A.B.C", true},           {"X(1).ASM", false},  {"TAB\t.ASM", false},
      {"IT'S.ASM", false},      {"A~1.ASM", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isAcceptableFileName(c.name), c.accepted) << c.name;

  // The callback collects what is reported. The accepted name must add nothing and the refused one
  // exactly one message, so a single comparison at the end covers both calls.
  std::vector<std::string> complaints;
  const auto complain = [&](std::string_view m) { complaints.emplace_back(m); };
  EXPECT_TRUE(checkFileName("PROG.ASM", complain));
  EXPECT_FALSE(checkFileName("PROG-1.ASM", complain));
  EXPECT_EQ(complaints, std::vector<std::string>{"Illegal filename.  Press any key to Re-enter."});
}

TEST(SplitPath, GivesDirectoryNameAndExtension) {
  struct Case {
    const char* path;
    PathParts parts;
  };
  // Blanks around each part are trimmed, not just those at the ends of the path. The directory
  // keeps its closing backslash, while the extension loses its dot.
  const Case cases[] = {
      {"C:\\SRC\\PROG.ASM", {"C:\\SRC\\", "PROG", "ASM"}},
      {"PROG.ASM", {"", "PROG", "ASM"}},
      {"\\PROG.ASM", {"", "PROG", "ASM"}},  // the last backslash is the first character
      {"C:\\PROG", {"C:\\", "PROG", ""}},
      {"C:\\SRC\\", {"C:\\SRC\\", "", ""}},
      {"C:\\A.B\\PROG", {"C:\\A.B\\", "", "B\\PROG"}},  // the first dot comes before the backslash
      {" C:\\SRC \\ PROG . ASM ", {"C:\\SRC\\", "PROG", "ASM"}},
      {"", {"", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitPath(c.path), c.parts) << c.path;
}

TEST(NextWord, RemembersItsTextAndPosition) {
  // An empty text means "go on with the text given before", so the splitter holds state between
  // calls and one object must serve the whole sequence.
  WordSplitter words;
  EXPECT_EQ(words.next("  MAIN.ASM IO.ASM", " "), "MAIN.ASM");
  EXPECT_EQ(words.next("", " "), "IO.ASM");
  EXPECT_EQ(words.next("", " "), "");
  EXPECT_EQ(words.next("", " "), "");
  EXPECT_EQ(words.next("/usr/bin;;C:\\BIN;", ";"), "/usr/bin");  // a new text starts over
  // The empty piece between the two semicolons is skipped, not returned as a word; an empty result
  // therefore means that the text is used up.
  EXPECT_EQ(words.next("", ";"), "C:\\BIN");
  EXPECT_EQ(words.next("", ";,"), "");
  EXPECT_EQ(words.next(";;;", ";"), "");
}

TEST(SortTexts, AscendsByCharacterCodes) {
  std::vector<std::string> texts = {"zeta", "B", "alpha", "a", "\xE9t\xE9", "Alpha", "", "beta"};
  // Both bounds are zero-based and inclusive: 0 to 7 covers the eight texts. The byte E9h must
  // sort as 233, after 'z' (122); compared as a signed char it would be negative and come first.
  sortTexts(texts, 0, 7);
  EXPECT_EQ(texts, (std::vector<std::string>{"", "Alpha", "B", "a", "alpha", "beta", "zeta", "\xE9t\xE9"}));
  std::vector<std::string> part = {"d", "c", "b", "a"};
  // Just the elements at 1 and 2 take part, so "c" and "b" change places while "d" and "a" stay,
  // although they are out of order.
  sortTexts(part, 1, 2);
  EXPECT_EQ(part, (std::vector<std::string>{"d", "b", "c", "a"}));
  sortTexts(part, 2, 2);  // one element
  sortTexts(part, 3, 1);  // none
  EXPECT_EQ(part, (std::vector<std::string>{"d", "b", "c", "a"}));
}

}  // namespace
}  // namespace files
