#include "srecconv/record_converter.h"

#include <gtest/gtest.h>

#include <string>

namespace srecconv {
namespace {

struct Collected {
  std::string text;
  std::size_t lastNumber = 0;
};

// chunkSize must be above 0 or the loop never advances. finish() is needed for a last record
// without a line end.
Collected convertInChunks(std::string_view input, std::size_t chunkSize) {
  Collected collected;
  RecordConverter converter([&](std::size_t number, std::string_view lines) {
    collected.lastNumber = number;
    collected.text += lines;
  });
  for (std::size_t i = 0; i < input.size(); i += chunkSize) converter.feed(input.substr(i, chunkSize));
  converter.finish();
  return collected;
}

TEST(RecordConverter, ChunkBoundariesAndLineEndsDoNotMatter) {
  const std::string_view input = "S0030000FC\r\nS1051000AA50\r\n\r\nS1041008BB\rS9030000FC";
  // S1051000AA50 gives address 1000 and data AA, its checksum 50 left out. The S0 record and the
  // empty line yield nothing and are not counted, hence 3.
  const std::string expected = "M 1000\r\nAA \r\nM 1008\r\n\r\nM 0000\r\n\r\n";
  for (const std::size_t chunk : {1u, 2u, 7u, 1000u}) {
    const Collected got = convertInChunks(input, chunk);
    EXPECT_EQ(got.text, expected) << "chunk size " << chunk;
    EXPECT_EQ(got.lastNumber, 3u) << "chunk size " << chunk;
  }
}

// Ctrl-Z at the very end is the DOS end-of-file mark; a Ctrl-Z with more
// input after it is a character of its line, as the assembler reads it.
TEST(RecordConverter, CtrlZAtTheEndIsNotText) {
  struct Case {
    const char* label;
    std::string_view input;
    std::string expected;
  };
  const Case cases[] = {
      {"after the last line end", "S1041000AA41\r\n\x1a", "M 1000\r\nAA \r\n"},
      {"on the last line", "S9030000FC\x1a\x1a", "M 0000\r\n\r\n"},
      {"inside the text", "S9030000FC\x1a\r\n", "M 0000\r\nF \r\n"},
      {"alone", "\x1a", ""},
  };
  for (const Case& c : cases) {
    for (const std::size_t chunk : {1u, 1000u}) {
      EXPECT_EQ(convertInChunks(c.input, chunk).text, c.expected) << c.label << ", chunk size " << chunk;
    }
  }
}

TEST(RecordConverter, CopiesOddDataFieldsAsTheyStand) {
  // Five data characters: the last group has one character; nothing is lost.
  EXPECT_EQ(monitorLinesFor("S1061400ABCDE12"), "M 1400\r\nAB CD E \r\n");
}

}  // namespace
}  // namespace srecconv
