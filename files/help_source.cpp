/*
 * Compiles help sources, plain text with @ directives, into the topics and padded text lines of
 * the help files. A builder takes the sources line by line and adds straight to the result,
 * keeping the open topic between lines. Mistakes are collected with their source and line number
 * and do not stop the build, so one run can report many. The result is returned either way, and
 * its errors must be looked at before its bytes are used.
 */
#include "files/help_source.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string_view>

namespace files {

namespace {

constexpr std::size_t kShownWidth = 80;
constexpr std::size_t kIndexShown = 41;  // what the index list's 44 columns show of a title
constexpr std::size_t kSubIndent = 4;
// Line numbers are stored in 16 bits. With 32766 lines a topic's end is 32767, the largest that
// fits.
constexpr int kMostRecords = 32767;
constexpr std::size_t kRuleLength = 70;

// The few drawing characters a source may use, written as UTF-8.
struct DrawingCharacter {
  std::string_view utf8;
  char cp437;
};
// The escapes match UTF-8 sources as long as the compiler encodes ordinary string literals as
// UTF-8.
constexpr DrawingCharacter kDrawingCharacters[] = {
    {"\u2500", '\xC4'}, {"\u2502", '\xB3'}, {"\u251C", '\xC3'}, {"\u2514", '\xC0'}, {"\u2550", '\xCD'},
    {"\u2592", '\xB1'}, {"\u2191", '\x18'}, {"\u2193", '\x19'}, {"\u2022", '\x07'},
};

// The line in code page 437, or nothing when it holds a character the help cannot show.
std::optional<std::string> toCodePage(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Printable ASCII is the same in both encodings. Control characters, tabs among them, match no
    // table entry and make the whole line fail.
    if (c >= 32 && c <= 126) {
      out += text[i++];
      continue;
    }
    const DrawingCharacter* found = nullptr;
    for (const DrawingCharacter& d : kDrawingCharacters) {
      if (std::string_view(text).substr(i).starts_with(d.utf8)) found = &d;
    }
    if (found == nullptr) return std::nullopt;
    out += found->cp437;
    i += found->utf8.size();
  }
  return out;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Holds the open topic, its sub-entries and the place for messages. Topics are remembered by
// index, since the vector may move its elements when it grows.
class Builder {
 public:
  explicit Builder(HelpBuild& build) : build_(build) {}

  // Line numbers restart with each source, but an open topic does not end there: the next source
  // can continue it.
  void source(const HelpSource& source) {
    std::istringstream in(source.text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      where_ = source.name + ":" + std::to_string(number) + ": ";
      this->line(line);
    }
  }

  void finish() {
    // The last topic is closed first, so that its padding lines count towards the limit.
    closeTopic();
    if (build_.topics.empty()) build_.errors.push_back("the help holds no topic");
    if (build_.lines.size() >= static_cast<std::size_t>(kMostRecords))
      build_.errors.push_back("the help text has more than 32766 lines");
  }

 private:
  void line(const std::string& text) {
    // One @ is dropped, so "@@home" becomes the text "@home".
    if (text.starts_with("@@")) return addLine(text.substr(1));
    if (!text.starts_with("@")) return addLine(text);
    const std::size_t blank = text.find(' ');
    const std::string word = text.substr(0, blank);
    const std::string rest = blank == std::string::npos ? std::string() : trimmed(text.substr(blank));
    if (word == "@#") return;
    if (word == "@topic") return openTopic(rest);
    if (word == "@sub") return openSub(rest);
    if (word == "@page") return newPage();
    if (word == "@rule") return addRule('\xC4');
    if (word == "@double") return addRule('\xCD');
    error("unknown directive " + word + " (use @@ for a line that begins with @)");
  }

  void openTopic(const std::string& title) {
    // The previous topic ends even when the new title is missing; the text after such a line is
    // then reported as standing outside a topic.
    closeTopic();
    if (title.empty()) return error("@topic needs a title");
    if (title.find('.') != std::string::npos) error("a topic title cannot hold \".\" (it marks sub-entries)");
    if (title.size() > kIndexShown)
      error("topic title longer than " + std::to_string(kIndexShown) + " characters");
    topicIndex_ = build_.topics.size();
    build_.topics.push_back({title, record(), 0, record()});
    inTopic_ = true;
  }

  void openSub(const std::string& name) {
    if (!inTopic_) return error("@sub before any @topic");
    if (name.empty()) return error("@sub needs a name");
    // The index list indents a sub-entry by four columns, which leaves 37 of 41 for the name.
    if (name.size() + kSubIndent > kIndexShown)
      error("sub-entry name longer than " + std::to_string(kIndexShown - kSubIndent) + " characters");
    // A sub-entry opens at the top of a page, unless the topic has no lines yet and is there
    // already.
    if (topicLines() > 0) newPage();
    const HelpTopic& topic = build_.topics[topicIndex_];
    subs_.push_back(build_.topics.size());
    // The entry covers the whole topic but opens at the current line. It is built from the
    // reference before push_back can move the topics; the reference must not be used after this.
    build_.topics.push_back({topic.title + "." + name, topic.first, 0, record()});
  }

  // On a page boundary nothing is added, so two @page lines in a row make no blank page.
  void newPage() {
    if (!inTopic_) return error("@page before any @topic");
    while (topicLines() % kHelpPageLines != 0) build_.lines.emplace_back();
  }

  void addLine(const std::string& source) {
    if (!inTopic_) {
      if (source.find_first_not_of(' ') != std::string::npos) error("text before any @topic");
      return;
    }
    const std::optional<std::string> converted = toCodePage(source);
    if (!converted) {
      error(
          "only printable ASCII and the drawing characters "
          "\u2500\u2502\u251C\u2514\u2550\u2592\u2191\u2193\u2022 belong in the help (no tabs)");
    }
    // A line that cannot be converted is kept as written, so the remaining checks and the page
    // layout go on.
    const std::string text = converted.value_or(source);
    const std::size_t quotes = static_cast<std::size_t>(std::count(text.begin(), text.end(), '`'));
    // The viewer hides backquotes when there are two or more, so 82 characters with one pair take
    // 80 columns. A single backquote stays visible and counts.
    const std::size_t shown = text.size() - (quotes > 1 ? quotes : 0);
    if (shown > kShownWidth || text.size() > kHelpLineWidth) error("line wider than 80 columns");
    if (quotes > 1 && quotes % 2 != 0) error("a backquote without its pair");
    build_.lines.push_back(text);
  }

  void addRule(char rule) {
    if (!inTopic_) return error("a rule before any @topic");
    // A run of 70 is what makes drawHelpLine draw the rule across the whole row.
    build_.lines.emplace_back(kRuleLength, rule);
  }

  void closeTopic() {
    if (!inTopic_) return;
    HelpTopic& topic = build_.topics[topicIndex_];
    if (topicLines() == 0) error("topic \"" + topic.title + "\" has no text");
    // Blank lines to the end of the last page, so it never shows the next topic's first lines.
    while (topicLines() % kHelpPageLines != 0) build_.lines.emplace_back();
    // The end is known only now; until here the topic and its sub-entries carry 0. All of them get
    // the same end, so a reader can page through the full topic from any sub-entry.
    topic.end = record();
    for (const std::size_t sub : subs_) build_.topics[sub].end = topic.end;
    subs_.clear();
    inTopic_ = false;
  }

  // The number, from 1, that the next added line will get: 1 while there are no lines.
  int record() const { return static_cast<int>(build_.lines.size()) + 1; }
  // Meaningful only inside a topic; the callers check inTopic_ first.
  int topicLines() const { return record() - build_.topics[topicIndex_].first; }
  void error(const std::string& what) { build_.errors.push_back(where_ + what); }

  HelpBuild& build_;
  std::string where_;
  bool inTopic_ = false;
  std::size_t topicIndex_ = 0;
  std::vector<std::size_t> subs_;
};

}  // namespace

std::string HelpBuild::indexBytes() const {
  std::string bytes;
  for (const HelpTopic& topic : topics) bytes += encodeHelpTopic(topic);
  return bytes;
}

std::string HelpBuild::textBytes() const {
  std::string bytes;
  for (const std::string& line : lines) bytes += encodeHelpLine(line);
  return bytes;
}

HelpBuild buildHelp(const std::vector<HelpSource>& sources) {
  HelpBuild build;
  Builder builder(build);
  for (const HelpSource& source : sources) builder.source(source);
  builder.finish();
  return build;
}

}  // namespace files
