// The help source format, and the delivered help built from data/help.
#include "files/help_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace files {
namespace {

// Feeds help source text to buildHelp and checks the fixed-size records it answers: first with a
// small made-up source, then with faulty ones, then with the .help files in data/help. One build
// answers topics, lines and errors together, so the errors are looked at before the ranges.
// Records are counted from 1 and a topic's end is one past its last record, while build.lines is
// indexed from 0, so record 24 is lines[23].
TEST(HelpSource, TopicsSubEntriesAndPages) {
  const HelpBuild build = buildHelp({{"a.help",
                                      "@# a comment\n"
                                      "@topic Editor\n"
                                      "Intro `line`\n"
                                      "@rule\n"
                                      "@sub Keys\n"
                                      "Keys line\n"
                                      "@page\n"
                                      "@@at sign\n"
                                      "@topic Terminal\n"
                                      "@double\n"}});
  ASSERT_TRUE(build.errors.empty()) << build.errors.front();
  ASSERT_EQ(build.topics.size(), 3u);
  // Each topic fills whole pages: Editor's third page is its "@at sign"
  // line and 22 blank lines, and Terminal starts on a page of its own.
  EXPECT_EQ(build.topics[0], (HelpTopic{"Editor", 1, 70, 1}));
  // @sub ends Editor's first page after two lines, so Keys opens at record 1 + 23 = 24; it shares
  // its topic's range 1 to 70 and differs only in the opening record.
  EXPECT_EQ(build.topics[1], (HelpTopic{"Editor.Keys", 1, 70, 24}));
  EXPECT_EQ(build.topics[2], (HelpTopic{"Terminal", 70, 93, 70}));
  EXPECT_EQ(build.lines[1], std::string(70, '\xC4'));
  EXPECT_EQ(build.lines[23], "Keys line");
  EXPECT_EQ(build.lines[46], "@at sign");
  for (std::size_t k = 47; k < 69; ++k) EXPECT_EQ(build.lines[k], "") << "record " << k + 1;
  EXPECT_EQ(build.lines[69], std::string(70, '\xCD'));
  // Three pages of Editor and one of Terminal make 4 * 23 = 92 records of 94 bytes; the index
  // holds 86 bytes for a topic or sub-entry.
  EXPECT_EQ(build.textBytes().size(), 92u * 94u);
  EXPECT_EQ(build.indexBytes().size(), 3u * 86u);
}

TEST(HelpSource, FaultsNameTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"text first\n@topic A\nx\n", "s.help:1: text before any @topic"},
      {"@topic A.B\nx\n", "s.help:1: a topic title cannot hold \".\" (it marks sub-entries)"},
      {"@topic A\n@bogus\n", "s.help:2: unknown directive @bogus (use @@ for a line that begins with @)"},
      {"@topic A\n\tx\n",
       "s.help:2: only printable ASCII and the drawing characters ─│├└═▒↑↓• belong in the help (no tabs)"},
      {"@topic A\nodd ` ` `\n", "s.help:2: a backquote without its pair"},
      {"@topic A\n@sub\n", "s.help:2: @sub needs a name"},
  };
  for (const Case& c : cases) {
    const HelpBuild build = buildHelp({{"s.help", c.text}});
    ASSERT_FALSE(build.errors.empty()) << c.text;
    EXPECT_EQ(build.errors.front(), c.error);
  }
  EXPECT_FALSE(buildHelp({{"s.help", "@topic A\n" + std::string(81, 'x') + "\n"}}).errors.empty());
  // The pair of backquotes takes no room: 80 characters fit between them, while 81 plain
  // characters in the line above are refused.
  EXPECT_TRUE(buildHelp({{"s.help", "@topic A\n`" + std::string(80, 'x') + "`\n"}}).errors.empty());
}

// The help the build delivers: it builds cleanly, every topic lies inside
// the text and every sub-entry opens on the page that starts with it.
TEST(HelpSource, TheDeliveredHelpBuilds) {
  const std::filesystem::path folder = KORV_HELP_SOURCE_DIR;
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".help") paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  ASSERT_FALSE(paths.empty());
  std::vector<HelpSource> sources;
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    sources.push_back({path.filename().string(), text.str()});
  }
  const HelpBuild build = buildHelp(sources);
  for (const std::string& error : build.errors) ADD_FAILURE() << error;
  const int records = static_cast<int>(build.lines.size());
  for (const HelpTopic& topic : build.topics) {
    EXPECT_GE(topic.first, 1) << topic.title;
    EXPECT_LE(topic.end, records + 1) << topic.title;
    EXPECT_TRUE(topic.opening >= topic.first && topic.opening < topic.end) << topic.title;
    if (topic.title.find('.') != std::string::npos) {
      EXPECT_EQ((topic.opening - topic.first) % 23, 0) << topic.title;
    }
    EXPECT_EQ((topic.end - topic.first) % 23, 0) << topic.title << ": its last page is its own";
  }
  EXPECT_GT(build.topics.size(), 40u);
}

}  // namespace
}  // namespace files
