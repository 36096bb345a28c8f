/*
 * Feeds byte strings to LineReader and compares the lines it hands out with the expected ones.
 * Each case goes through readAll, which calls next until it returns false and copies each line
 * into a string.
 */
#include "xasm/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xasm {
namespace {

std::vector<std::string> readAll(std::string_view bytes) {
  LineReader reader(bytes);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.next(line)) lines.emplace_back(line);
  return lines;
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST(LineReader, SplitsLikeADosTextFile) {
  const std::string long600(600, 'a');
  const std::string exact511(511, 'b');
  // The NUL case passes its length, 9, because a plain C string would stop at the NUL. The 600
  // characters must come back as 511 + 89, with none lost.
  const std::vector<Case> cases = {
      {"empty file", "", {}},
      {"LF ends", "a\nb\n", {"a", "b"}},
      {"CR LF ends", "a\r\nb\r\n", {"a", "b"}},
      {"lone CR stays", "a\rb\n", {"a\rb"}},
      {"last line without end", "a\nb", {"a", "b"}},
      {"empty lines count", "\n\n", {"", ""}},
      {"Ctrl-Z at the end", "a\r\n\x1a", {"a"}},
      {"Ctrl-Z inside is text",
       "a\x1a"
       "b\n",
       {"a\x1a"
        "b"}},
      {"NUL ends the line text", std::string("ab\0cd\nef\n", 9), {"ab", "ef"}},
      {"long line split at 511", long600 + "\n", {std::string(511, 'a'), std::string(89, 'a')}},
      {"511 characters are one line", exact511 + "\r\nx\n", {exact511, "x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(readAll(c.bytes), c.lines) << c.name;
}

}  // namespace
}  // namespace xasm
