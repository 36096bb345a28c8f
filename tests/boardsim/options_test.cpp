#include "options.h"

#include <gtest/gtest.h>

#include <vector>

namespace boardsim {
namespace {

ParsedOptions parse(std::vector<const char*> words) {
  words.insert(words.begin(), "boardsim");
  return parseOptions(static_cast<int>(words.size()), words.data());
}

TEST(Options, ReadsEveryOption) {
  const ParsedOptions parsed = parse({"--no-echo", "--prompt", "*", "--busy", "25", "--flood", "100", "--flood-now",
                                      "--link", "/tmp/board", "--dump", "mem.bin", "--log", "rx.log"});
  ASSERT_EQ(parsed.error, "");
  const Options& o = parsed.options;
  EXPECT_FALSE(o.echo);
  EXPECT_EQ(o.prompt, "*");
  EXPECT_EQ(o.busyMs, 25u);
  EXPECT_EQ(o.floodBytes, 100u);
  EXPECT_TRUE(o.floodNow);
  EXPECT_EQ(o.linkPath, "/tmp/board");
  EXPECT_EQ(o.dumpPath, "mem.bin");
  EXPECT_EQ(o.logPath, "rx.log");
  EXPECT_FALSE(o.help);
}

TEST(Options, RefusesWhatItDoesNotUnderstand) {
  struct Case {
    std::vector<const char*> words;
    const char* error;
  };
  const Case kCases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--busy"}, "--busy needs a value MS"},
      {{"--busy", "ten"}, "bad value \"ten\" for --busy"},
      {{"--busy", "-5"}, "bad value \"-5\" for --busy"},
      {{"--busy", "60001"}, "bad value \"60001\" for --busy"},
      {{"--prompt", ""}, "bad value \"\" for --prompt"},
  };
  for (const Case& c : kCases) EXPECT_EQ(parse(c.words).error, c.error) << c.error;
}

TEST(Options, UsageListsEveryOption) {
  const std::string usage = usageText();
  for (const char* name : {"--link", "--no-echo", "--prompt", "--busy", "--flood", "--flood-now", "--dump", "--log",
                           "--help"}) {
    EXPECT_NE(usage.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace boardsim
