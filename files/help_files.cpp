/*
 * Reads and writes the help's two fixed-record formats, the topic index and the text, and works
 * out pages from them. Line numbers in a topic count from 1, and its end is the first line after
 * it. Because the text records have one length, a page is found by multiplication instead of a
 * search.
 */
#include "files/help_files.h"

#include <algorithm>

#include "little_endian.h"
#include "platform/dos/file.h"

namespace files {

std::vector<HelpTopic> parseHelpIndex(std::string_view bytes) {
  std::vector<HelpTopic> topics;
  // An incomplete record at the end of the index is ignored. The three numbers sit at offsets 80,
  // 82 and 84, right behind the title, as encodeHelpTopic lays them out.
  for (std::size_t at = 0; at + kHelpIndexRecord <= bytes.size(); at += kHelpIndexRecord) {
    topics.push_back({std::string(bytes.substr(at, kHelpTitleWidth)), readInt16(bytes, at + 80),
                      readInt16(bytes, at + 82), readInt16(bytes, at + 84)});
  }
  return topics;
}

std::string encodeHelpTopic(const HelpTopic& topic) {
  std::string bytes = topic.title.substr(0, kHelpTitleWidth);
  bytes.resize(kHelpTitleWidth, ' ');
  appendInt16(bytes, topic.first);
  appendInt16(bytes, topic.end);
  appendInt16(bytes, topic.opening);
  return bytes;
}

std::string encodeHelpLine(std::string_view text) {
  std::string record(text.substr(0, kHelpLineWidth));
  // Overlong text is cut and short text padded, so that the record with its line end is
  // kHelpTextRecord bytes, which helpPageLines relies on.
  record.resize(kHelpTextRecord - 2, ' ');
  return record + "\r\n";
}

std::string helpIndexLine(const std::string& title) {
  const std::size_t dot = title.find('.');
  // "Editor.Keys" is shown as "    Keys", indented beneath its topic.
  return dot == std::string::npos ? title : "    " + title.substr(dot + 1);
}

HelpPages helpPages(const HelpTopic& topic) {
  HelpPages pages;
  const int span = topic.end - topic.first;
  // Rounds up: one line more than a full page makes two pages, and an empty or reversed range
  // still makes one. A count of at least 1 also keeps the clamp's bounds in order.
  pages.count = span <= 0 ? 1 : (span + kHelpPageLines - 1) / kHelpPageLines;
  // Adding a page before dividing gives a page number from 1: opening at the first line gives 1, a
  // full page further on gives 2.
  const int opening = topic.opening - topic.first + kHelpPageLines;
  pages.current = std::clamp(opening >= 0 ? opening / kHelpPageLines : 0, 1, pages.count);
  return pages;
}

std::vector<std::string> helpPageLines(std::string_view text, int first, int page) {
  std::vector<std::string> lines;
  const long records = static_cast<long>(text.size() / kHelpTextRecord);
  const long start = static_cast<long>(first) + static_cast<long>(kHelpPageLines) * (page - 1);
  // The page may come back shorter than kHelpPageLines at the end of the text; the caller has to
  // fill the rest.
  for (long k = start; k < start + kHelpPageLines && k <= records; ++k) {
    if (k < 1) {
      lines.emplace_back();  // before the first record: a blank line
      continue;
    }
    lines.emplace_back(text.substr(static_cast<std::size_t>(k - 1) * kHelpTextRecord, kHelpLineWidth));
  }
  return lines;
}

bool readHelpFile(FileContext& context, const char* name, std::string& bytes) {
  auto file = platform::dos::File::open(context.drives, context.homeDirectory + name,
                                        platform::dos::File::Mode::Read);
  if (!file) return false;
  auto size = file->size();
  if (!size) return false;
  bytes.assign(static_cast<std::size_t>(std::max<std::int64_t>(*size, 0)), '\0');
  std::size_t filled = 0;
  // A read may deliver less than was asked for, so it repeats until the buffer is full. On an
  // error or an early end the bytes are cut to what arrived and the result is still true.
  while (filled < bytes.size()) {
    auto got = file->read(bytes.data() + filled, bytes.size() - filled);
    if (!got || *got == 0) break;
    filled += *got;
  }
  bytes.resize(filled);
  return true;
}

}  // namespace files
