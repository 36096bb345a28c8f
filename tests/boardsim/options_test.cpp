#include "boardsim/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace boardsim {
namespace {

ParsedOptions parse(std::vector<const char*> words) {
  // Slot 0 holds the program name as in a real argv, so parse({}) still passes a count of 1.
  words.insert(words.begin(), "boardsim");
  return parseOptions(static_cast<int>(words.size()), words.data());
}

TEST(Options, ReadsEveryOption) {
  const ParsedOptions parsed = parse({"--no-echo", "--prompt", "*", "--busy", "25", "--flood", "100", "--flood-now",
                                      "--link", "/tmp/board", "--dump", "mem.bin", "--log", "rx.log", "--board", "68hc11",
                                      "--speed", "0.9216"});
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
  EXPECT_EQ(o.board, BoardKind::m68hc11);
  // Exact equality, with no tolerance: the text 0.9216 must parse to the same double as the
  // literal.
  EXPECT_EQ(o.speedMhz, 0.9216);
  EXPECT_FALSE(o.help);
}

TEST(Options, DefaultsToThe6800BoardAt2MhzAndTakesFullSpeed) {
  const ParsedOptions defaults = parse({});
  EXPECT_EQ(defaults.options.board, BoardKind::m6800);
  EXPECT_EQ(defaults.options.speedMhz, 2.0);
  const ParsedOptions full = parse({"--speed", "max", "--board", "6800"});
  ASSERT_EQ(full.error, "");
  // Full speed is stored as 0. Typing 0 itself is refused in the table below, so max is the word
  // to use for it.
  EXPECT_EQ(full.options.speedMhz, 0.0);
  EXPECT_EQ(full.options.board, BoardKind::m6800);
}

TEST(Options, ReadsTheFirmwareOptions) {
  const ParsedOptions parsed =
      parse({"--rom", "a.s19", "--rom", "b.s19", "--ports", "ports.txt", "--adc", "0=128,7=255", "--adc", "3=0",
             "--speed", "max", "--board", "68hc11", "--dump", "m.bin", "--version"});
  ASSERT_EQ(parsed.error, "");
  const Options& o = parsed.options;
  EXPECT_EQ(o.romPaths, (std::vector<std::string>{"a.s19", "b.s19"}));
  EXPECT_EQ(o.portsPath, "ports.txt");
  ASSERT_EQ(o.analogInputs.size(), 3u);
  EXPECT_EQ(o.analogInputs[1].channel, 7);
  EXPECT_EQ(o.analogInputs[1].value, 255);
  EXPECT_EQ(o.analogInputs[2].channel, 3);
  EXPECT_EQ(o.analogInputs[2].value, 0);
  EXPECT_TRUE(o.version);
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
      {{"--board", "6809"}, "bad value \"6809\" for --board"},
      {{"--board", "68HC11"}, "bad value \"68HC11\" for --board"},
      {{"--speed", "0"}, "bad value \"0\" for --speed"},
      {{"--speed", "-2"}, "bad value \"-2\" for --speed"},
      {{"--speed", "2MHz"}, "bad value \"2MHz\" for --speed"},
      {{"--speed", "20000"}, "bad value \"20000\" for --speed"},
      {{"--speed", "nan"}, "bad value \"nan\" for --speed"},
      {{"--rom"}, "--rom needs a value FILE"},
      {{"--adc", "8=1"}, "bad value \"8=1\" for --adc"},
      {{"--adc", "-1=1"}, "bad value \"-1=1\" for --adc"},
      {{"--adc", "0=256"}, "bad value \"0=256\" for --adc"},
      {{"--adc", "0"}, "bad value \"0\" for --adc"},
      {{"--adc", "0=1,"}, "bad value \"0=1,\" for --adc"},
      {{"--adc", ""}, "bad value \"\" for --adc"},
      {{"--rom", "a.s19", "--no-echo"},
       "--no-echo shapes boardsim's own monitor; with --rom the board's firmware answers the line, so leave "
       "--no-echo out"},
  };
  for (const Case& c : kCases) EXPECT_EQ(parse(c.words).error, c.error) << c.error;
}

TEST(Options, UsageListsEveryOption) {
  const std::string usage = usageText();
  for (const char* name : {"--link", "--no-echo", "--prompt", "--busy", "--flood", "--flood-now", "--dump", "--log",
                           "--board", "--speed", "--rom", "--ports", "--adc", "--help", "--version"}) {
    EXPECT_NE(usage.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace boardsim
