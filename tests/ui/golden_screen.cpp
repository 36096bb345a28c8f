/*
 * Turns a screen into trimmed text and compares it with a stored file, or writes that file when
 * the environment asks for it. Both paths use the same text form, so a file just written matches
 * the screen it came from. On a mismatch the two texts are walked line by line, and each differing
 * line is named by its place on the screen.
 */
#include "golden_screen.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

const char* const kAttributesMark = "--- attributes ---";
constexpr int kMaxShownDifferences = 12;

std::vector<std::string> trimmedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // For a blank line the search returns npos, and adding 1 wraps to 0, so the whole line is
    // erased. Only spaces are trimmed: a carriage return counts as text.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + '\n';
  return out;
}

bool updating() {
  const char* flag = std::getenv("KORV_UPDATE_GOLDEN");
  // Only the exact value "1" switches to writing; "0" or "true" still compares.
  return flag != nullptr && std::string(flag) == "1";
}

// Where a golden-file line sits on the screen, for the failure message.
std::string placeOf(std::size_t line, std::size_t rows) {
  if (line < rows) return "text row " + std::to_string(line + 1);
  if (line == rows) return "marker line";
  if (line == rows + 1) return "attribute legend";
  // With 25 rows, index 25 is the marker and 26 the legend, so index 27 gives attribute row 1.
  return "attribute row " + std::to_string(line - rows - 1);
}

}  // namespace

std::string goldenScreenText(const platform::VideoMemory& video) {
  // The text part has to end in a line break, or the marker would not stand on its own line and
  // placeOf() would name the wrong rows.
  return joined(trimmedLines(video.text() + kAttributesMark + '\n' + video.attributeMap()));
}

testing::AssertionResult matchesGoldenScreen(const platform::VideoMemory& video, const std::string& name) {
  const std::string path = std::string(KORV_UI_GOLDEN_DIR) + "/" + name + ".txt";
  const std::string actual = goldenScreenText(video);
  // This returns before anything is read, so a run in this mode compares nothing.
  if (updating()) {
    std::ofstream(path, std::ios::binary) << actual;
    return testing::AssertionSuccess() << "wrote " << path;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return testing::AssertionFailure() << "no golden screen " << path
                                       << "; run with KORV_UPDATE_GOLDEN=1 to write it from this screen:\n"
                                       << actual;
  }
  std::ostringstream expectedText;
  expectedText << file.rdbuf();
  const std::vector<std::string> expected = trimmedLines(expectedText.str());
  const std::vector<std::string> got = trimmedLines(actual);
  if (expected == got) return testing::AssertionSuccess();

  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "screen differs from " << path << " (KORV_UPDATE_GOLDEN=1 rewrites it)\n";
  int shown = 0;
  const std::size_t rows = static_cast<std::size_t>(video.rows());
  // Runs to the end of the longer text, so lost or extra lines are reported too. Equal lines don't
  // count towards the limit.
  for (std::size_t k = 0; k < std::max(expected.size(), got.size()) && shown < kMaxShownDifferences; ++k) {
    const std::string e = k < expected.size() ? expected[k] : "<missing>";
    const std::string a = k < got.size() ? got[k] : "<missing>";
    if (e == a) continue;
    ++shown;
    failure << placeOf(k, rows) << ":\n  expected |" << e << "|\n  actual   |" << a << "|\n";
  }
  return failure;
}
