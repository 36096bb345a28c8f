// Golden screens of the environment: the screen's text, a line
// "--- attributes ---" and the attribute map, as the toolkit's golden
// files have them (trailing blanks ignored). KORV_UPDATE_GOLDEN=1 writes
// the files in golden/ from what the program draws; read them before
// keeping them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/video_memory.h"

namespace environment::testing {

inline std::vector<std::string> trimmedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

inline ::testing::AssertionResult matchesGoldenScreen(const platform::VideoMemory& video, const std::string& name) {
  const std::string path = std::string(GOLDEN_DIR) + "/" + name + ".txt";
  const std::vector<std::string> actual = trimmedLines(video.text() + "--- attributes ---\n" + video.attributeMap());
  const char* update = std::getenv("KORV_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : actual) out << line << '\n';
    return ::testing::AssertionSuccess();
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return ::testing::AssertionFailure() << "no golden screen " << path << " (KORV_UPDATE_GOLDEN=1 writes it)";
  std::ostringstream expectedText;
  expectedText << file.rdbuf();
  const std::vector<std::string> expected = trimmedLines(expectedText.str());
  if (expected == actual) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "screen differs from " << path << "\n";
  for (std::size_t k = 0; k < std::max(expected.size(), actual.size()); ++k) {
    const std::string e = k < expected.size() ? expected[k] : "<missing>";
    const std::string a = k < actual.size() ? actual[k] : "<missing>";
    if (e != a) failure << "line " << k + 1 << ":\n  expected |" << e << "|\n  actual   |" << a << "|\n";
  }
  return failure;
}

}  // namespace environment::testing
