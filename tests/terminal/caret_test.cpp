#include "terminal/caret.h"

#include <gtest/gtest.h>

namespace terminal {
namespace {

TEST(CaretNotation, Conversions) {
  const struct {
    const char* stored;
    std::string prompt;
  } cases[] = {
      {"^M^J", "\r\n"}, {">", ">"},   {"^m", "\r"},  // the letter is turned to upper case
      {"^[", "\x1b"},   {"a^", "a^"},                // nothing follows: the caret stays
      {"^1", "^1"},                                  // below 64: the caret stays
      {"x^Jy", "x\ny"}, {"", ""},     {"^^", "\x1e"},
  };
  for (const auto& c : cases) EXPECT_EQ(fromCaretNotation(c.stored), c.prompt) << "stored: " << c.stored;
}

}  // namespace
}  // namespace terminal
