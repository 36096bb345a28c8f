/*
 * Draws directories as fixed-width tree lines and recovers full paths from them, with the drawing
 * as the only record of depth. TreeRecordWriter carries branch state between lines, so record()
 * must be called for a directory, then its subtree, then the next sibling. rebuildPath climbs to
 * the root by the depths recordParts reads back.
 */
#include "files/tree_record.h"

#include <string_view>

namespace files {

namespace {

using namespace tree_chars;

constexpr std::size_t kDeepPrefix = 12;  // indentation and branch of a level-6 or deeper line
constexpr std::string_view kIndentChars = "\xC0\xC3\xB3\xC4 ";

std::string_view trimRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

int prefixLength(int level) { return level <= kDrawnLevels ? 2 * level : static_cast<int>(kDeepPrefix); }

}  // namespace

std::string TreeRecordWriter::indentation(int level) const {
  std::string text;
  const int through = level <= kDrawnLevels ? level : kDrawnLevels;
  for (int k = 2; k <= through; ++k) text += continuation_[static_cast<std::size_t>(k)];
  // Dropping one blank keeps the deep prefix 12 wide: 9 of indentation, 2 for the level, 1 dash.
  if (level > kDrawnLevels) text.pop_back();
  return text;
}

std::string TreeRecordWriter::record(int level, bool last, std::string_view name) {
  std::string branch;
  if (level <= kDrawnLevels) {
    branch = {last ? kCorner : kTee, kDash};
    // Kept for the lines below this directory: a bar if siblings follow, blanks if it was the
    // last.
    continuation_[static_cast<std::size_t>(level + 1)] = last ? "  " : std::string{kBar, ' '};
  } else {
    const std::string digits = std::to_string(level);
    branch = (digits.size() < 2 ? " " : "") + digits + kDash;
  }
  return fitRecord(indentation(level) + branch + std::string(name));
}

std::string rootRecord(std::string_view drive) { return fitRecord(std::string(drive.substr(0, 2)) + "\\"); }

std::string fitRecord(std::string_view text) {
  std::string record(text.substr(0, kTreeRecordWidth));
  record.resize(kTreeRecordWidth, ' ');
  return record;
}

int longestNameAt(int level) { return kTreeRecordWidth - prefixLength(level); }

RecordParts recordParts(std::string_view record) {
  if (record.find(kDash) == kDeepPrefix - 1) {
    // Positions 10 and 11 hold the level of a deep line: " 8", "12".
    const char tens = record[9];
    const char units = record[10];
    const bool digits = (tens == ' ' || (tens >= '0' && tens <= '9')) && units >= '0' && units <= '9';
    const int number = digits ? (tens == ' ' ? 0 : tens - '0') * 10 + (units - '0') : 0;
    // Level 8 gives depth 16, matching drawn lines, whose names start at twice their level. A
    // level-6 line has a branch character before its dash, so it falls through.
    if (number > kDrawnLevels) return {2 * number, record.substr(kDeepPrefix)};
  }
  const std::size_t nameStart = record.find_first_not_of(kIndentChars);
  if (nameStart == std::string_view::npos) return {static_cast<int>(record.size()), {}};
  return {static_cast<int>(nameStart), record.substr(nameStart)};
}

std::string rebuildPath(const TreeTable& table, int k) {
  const RecordParts chosen = recordParts(table.entry(k));
  std::string path = std::string(trimRight(chosen.name)) + "\\";
  int depth = chosen.depth;
  for (int j = k - 1; j > table.driveCount && depth > 0; --j) {
    const RecordParts parent = recordParts(table.entry(j));
    // Skips siblings and their subtrees. From SUB at depth 4, DOS at 2 and the root at 0 give
    // C:\DOS\SUB\.
    if (parent.depth >= depth) continue;
    std::string name(trimRight(parent.name));
    if (parent.depth > 1) name += '\\';
    path = name + path;
    depth = parent.depth;
  }
  // The root's own name already ends in a backslash.
  if (path.ends_with("\\\\")) path.pop_back();
  return path;
}

}  // namespace files
