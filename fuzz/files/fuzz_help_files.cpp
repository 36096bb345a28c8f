// The help files on any bytes: the first two bytes give the length of the
// index part, the rest is the help text. Every topic's pages are read and
// drawn as the viewer draws them; the whole input also goes through the
// help-source builder.
#include <cstdint>
#include <string>

#include "files/help_files.h"
#include "files/help_page.h"
#include "files/help_source.h"
#include "files/help_viewer.h"
#include "platform/headless_pc.h"
#include "ui/toolkit.h"

namespace {

constexpr std::size_t kMostTopics = 64;
constexpr int kMostPages = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::HeadlessPc pc;
  static ui::Toolkit tk(pc);
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = size < 2 ? 0 : std::min<std::size_t>(size - 2, data[0] | data[1] << 8);
  const std::string index = input.substr(std::min<std::size_t>(2, size), split);
  const std::string text = input.substr(std::min(size, split + 2));

  const files::HelpColours colours{0x02, 0x0F, 0x04};
  const std::vector<files::HelpTopic> topics = files::parseHelpIndex(index);
  for (std::size_t t = 0; t < topics.size() && t < kMostTopics; ++t) {
    const files::HelpTopic& topic = topics[t];
    files::helpIndexLine(topic.title);
    files::helpWindowTitle(topic.title);
    const files::HelpPages pages = files::helpPages(topic);
    if (pages.current < 1 || pages.current > pages.count) __builtin_trap();
    for (int page = 1; page <= pages.count && page <= kMostPages; ++page) {
      const std::vector<std::string> lines = files::helpPageLines(text, topic.first, page);
      if (lines.size() > static_cast<std::size_t>(files::kHelpPageLines)) __builtin_trap();
      for (std::size_t n = 0; n < lines.size(); ++n)
        files::drawHelpLine(tk, static_cast<int>(n) + 2, lines[n], colours);
    }
  }
  const files::HelpBuild build = files::buildHelp({{"fuzz.help", input}});
  if (build.errors.empty()) {
    const std::vector<files::HelpTopic> read = files::parseHelpIndex(build.indexBytes());
    if (read.size() != build.topics.size()) __builtin_trap();
    for (std::size_t k = 0; k < read.size(); ++k) {
      if (read[k].first != build.topics[k].first || read[k].end != build.topics[k].end) __builtin_trap();
    }
  }
  return 0;
}
