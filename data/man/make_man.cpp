// make-man VERSION PAGE OUTPUT HELP_SOURCE...: writes the manual page OUTPUT
// from its source PAGE, roff with the man macros, in which a line
//
//   @help Title            (or @help Title.Sub)
//
// stands for that entry of the delivered help, as the help viewer shows it
// (without its heading and rules), so the manual and the help never tell two
// stories. "@VERSION@" anywhere becomes VERSION. A help entry that does not
// exist, or help sources with faults, fail the build with "file:line: what".
#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "files/help_source.h"

namespace {

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The help text is in the PC's code page; a manual page is ASCII. The
// drawing characters the help allows become their nearest ASCII look.
char asciiOf(unsigned char c) {
  switch (c) {
    case 0xC4: return '-';
    case 0xCD: return '=';
    case 0xB3: return '|';
    case 0xC3:
    case 0xC0: return '+';
    case 0xB1: return '#';
    case 0x18: return '^';
    case 0x19: return 'v';
    case 0x07: return '*';
    default: return c < 0x80 ? static_cast<char>(c) : '?';
  }
}

bool isRule(const std::string& line) {
  return !line.empty() && line.find_first_not_of("\xC4\xCD") == std::string::npos;
}

// An entry's first line names it: the page's own heading says that already.
bool isHeading(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first != std::string::npos && line[first] == '`' && line.back() == '`' &&
         std::count(line.begin(), line.end(), '`') >= 2;
}

// One help line as roff text in no-fill mode: highlights in bold, roff's
// own characters escaped so the line reads as written.
std::string roffLine(const std::string& line) {
  const bool highlights = std::count(line.begin(), line.end(), '`') > 1;
  std::string out = line.starts_with(".") || line.starts_with("'") ? "\\&" : "";
  bool bold = false;
  for (const char raw : line) {
    const char c = asciiOf(static_cast<unsigned char>(raw));
    if (c == '`' && highlights) {
      out += bold ? "\\fR" : "\\fB";
      bold = !bold;
    } else if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

// The lines of one index entry: from where the viewer opens it to where the
// next entry opens, or the end of its topic.
std::optional<std::vector<std::string>> entryLines(const files::HelpBuild& help, const std::string& name) {
  const auto entry = std::find_if(help.topics.begin(), help.topics.end(),
                                  [&](const files::HelpTopic& topic) { return topic.title == name; });
  if (entry == help.topics.end()) return std::nullopt;
  int end = entry->end;
  for (const files::HelpTopic& other : help.topics)
    if (other.opening > entry->opening && other.opening < end) end = other.opening;
  std::vector<std::string> lines;
  bool headingSeen = false;
  for (int record = entry->opening; record < end; ++record) {
    const std::string& line = help.lines[static_cast<std::size_t>(record - 1)];
    if (isRule(line)) continue;
    if (!headingSeen && isHeading(line)) {
      headingSeen = true;
      continue;
    }
    // Page filling leaves runs of blank lines: one is enough on paper.
    if (line.empty() && (lines.empty() || lines.back().empty())) continue;
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string withVersion(std::string line, const std::string& version) {
  const std::string mark = "@VERSION@";
  for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + version.size()))
    line.replace(at, mark.size(), version);
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: make-man VERSION PAGE OUTPUT HELP_SOURCE...\n";
    return 2;
  }
  const std::string version = argv[1], pagePath = argv[2], outputPath = argv[3];
  std::vector<files::HelpSource> sources;
  for (int k = 4; k < argc; ++k) {
    const std::optional<std::string> text = readFile(argv[k]);
    if (!text) {
      std::cerr << argv[k] << ": cannot be read\n";
      return 1;
    }
    const std::string name = argv[k];
    sources.push_back({name.substr(name.find_last_of('/') + 1), *text});
  }
  const files::HelpBuild help = files::buildHelp(sources);
  for (const std::string& error : help.errors) std::cerr << error << '\n';
  if (!help.errors.empty()) return 1;

  const std::optional<std::string> page = readFile(pagePath);
  if (!page) {
    std::cerr << pagePath << ": cannot be read\n";
    return 1;
  }
  std::istringstream in(*page);
  std::ostringstream out;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.starts_with("@help ")) {
      out << withVersion(line, version) << '\n';
      continue;
    }
    const std::string name = line.substr(6);
    const std::optional<std::vector<std::string>> lines = entryLines(help, name);
    if (!lines) {
      std::cerr << pagePath << ":" << number << ": the help has no entry \"" << name << "\"\n";
      return 1;
    }
    out << ".nf\n";
    for (const std::string& text : *lines) out << roffLine(text) << '\n';
    out << ".fi\n";
  }
  std::ofstream file(outputPath, std::ios::binary | std::ios::trunc);
  file << out.str();
  if (!file) {
    std::cerr << outputPath << ": cannot be written\n";
    return 1;
  }
  return 0;
}
