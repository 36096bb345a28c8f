/*
 * Checks the flood text's exact length, its line layout and its character range.
 */
#include "boardsim/flood_pattern.h"

#include <gtest/gtest.h>

namespace boardsim {
namespace {

TEST(FloodText, HasExactlyTheSizeAndALineEndEvery64Characters) {
  // A full line takes 66 characters with its line end, so 65 cuts that pair in half and 67 starts
  // a new line.
  for (const std::size_t size : {0u, 1u, 64u, 65u, 66u, 67u, 5000u}) {
    EXPECT_EQ(floodText(size).size(), size) << "size " << size;
  }
  const std::string text = floodText(200);
  EXPECT_EQ(text.substr(0, 3), "!\"#");
  EXPECT_EQ(text.substr(64, 2), "\r\n");
  EXPECT_EQ(text.substr(130, 2), "\r\n");
  // The pattern runs on across lines: character 65 follows character 64.
  EXPECT_EQ(text[66], static_cast<char>(text[63] + 1));
  for (const char c : text) EXPECT_TRUE((c >= '!' && c <= '~') || c == '\r' || c == '\n');
}

}  // namespace
}  // namespace boardsim
