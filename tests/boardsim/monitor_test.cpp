#include "monitor.h"

#include <gtest/gtest.h>

#include <string>

namespace boardsim {
namespace {

const std::string kHelp =
    "LOAD T           load S-records from this line, up to S9\r\n"
    "MD addr [count]  dump memory (hex address, hex count)\r\n"
    "FLOOD            send a block of test text\r\n"
    "HELP             list the commands\r\n";

TEST(Monitor, AnswersLinesAndCommands) {
  struct Case {
    const char* label;
    MonitorSettings settings;
    std::string input;
    std::string expected;
  };
  const MonitorSettings standard;
  const Case kCases[] = {
      {"empty line", standard, "\r", "\r\n>"},
      {"line feed ignored", standard, "\r\n", "\r\n>"},
      {"unknown command", standard, "go\r", "go\r\nWhat?\r\n>"},
      {"help in any case", standard, "HeLp\r", "HeLp\r\n" + kHelp + ">"},
      {"backspace edits the line", standard, "MX\bD 0 2\r", "MX\b \bD 0 2\r\n0000  00 00\r\n>"},
      {"backspace on an empty line", standard, "\x7f\r", "\r\n>"},
      {"other control bytes ignored", standard, "\x01\x1b\r", "\r\n>"},
      {"no echo", {false, ">", 0}, "md 0 1\r", "\r\n0000  00\r\n>"},
      {"own prompt", {true, "*", 0}, "\r", "\r\n*"},
      {"dump wraps at the top", standard, "md ffff 2\r", "md ffff 2\r\nFFFF  00 00\r\n>"},
      {"dump of 17 bytes", standard, "md 10 11\r",
       "md 10 11\r\n0010  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\r\n0020  00\r\n>"},
      {"dump without address", standard, "MD\r", "MD\r\nWhat?\r\n>"},
      {"dump address too big", standard, "MD 10000\r", "MD 10000\r\nWhat?\r\n>"},
      {"dump address not hex", standard, "MD 1G\r", "MD 1G\r\nWhat?\r\n>"},
      {"dump count too big", standard, "MD 0 10001\r", "MD 0 10001\r\nWhat?\r\n>"},
      {"dump with three words", standard, "MD 0 1 2\r", "MD 0 1 2\r\nWhat?\r\n>"},
      {"load from elsewhere", standard, "LOAD X\r", "LOAD X\r\nWhat?\r\n>"},
      {"flood", {true, ">", 10}, "FLOOD\r", "FLOOD\r\n!\"#$%&'()*\r\n>"},
      {"ctrl-c drops the line", standard, "go\x03\r", "go\r\n>\r\n>"},
  };
  for (const Case& c : kCases) {
    Monitor monitor(c.settings);
    EXPECT_EQ(monitor.receive(c.input), c.expected) << c.label;
  }
}

TEST(Monitor, DefaultDumpIsFourLines) {
  Monitor monitor{MonitorSettings{false, ">", 0}};
  const std::string text = monitor.receive("MD 100\r");
  EXPECT_NE(text.find("\r\n0130  "), std::string::npos);
  EXPECT_EQ(text.find("0140"), std::string::npos);
}

TEST(Monitor, LoadChecksAndStoresRecordsUpToS9) {
  Monitor monitor{MonitorSettings{false, ">", 0}};
  EXPECT_EQ(monitor.receive("load t\r"), "\r\n>");
  EXPECT_TRUE(monitor.loading());

  struct Line {
    const char* record;
    const char* answer;
  };
  constexpr Line kLines[] = {
      {"S00600004844521B", "\r\n>"},
      {"S1071000864197FC8E", "\r\n>"},
      {"S1051FFFAABB7D", "\r\nChecksum error\r\n>"},
      {"S2080100001122334455", "\r\nOnly S0, S1, S5 and S9 records fit this board\r\n>"},
      {"MD 1000", "\r\nNot an S-record\r\n>"},
      {"S10", "\r\nBad S-record\r\n>"},
      {"", "\r\n>"},
      {"S1041FFF1CC1", "\r\n>"},
      {"S9030000FC", "\r\nLoad done, records: 4, errors: 4\r\n>"},
  };
  for (const Line& line : kLines) {
    const std::string record = line.record;
    for (const char c : record) EXPECT_FALSE(monitor.receive(c).loadLineTaken) << record;
    const Reply reply = monitor.receive('\r');
    EXPECT_TRUE(reply.loadLineTaken) << record;
    EXPECT_EQ(reply.text, line.answer) << record;
  }
  EXPECT_FALSE(monitor.loading());
  EXPECT_FALSE(monitor.receive('\r').loadLineTaken);

  const Memory& memory = monitor.memory();
  EXPECT_EQ(memory[0x1000], 0x86);
  EXPECT_EQ(memory[0x1003], 0xFC);
  EXPECT_EQ(memory[0x1004], 0x00);
  EXPECT_EQ(memory[0x1FFF], 0x1C);
  EXPECT_EQ(memory[0x1FFA], 0x00);  // the record with the bad checksum left nothing
  EXPECT_EQ(monitor.receive("MD FFF 2\r"), "\r\n0FFF  00 86\r\n>");
}

TEST(Monitor, CtrlCCancelsALoad) {
  Monitor monitor{MonitorSettings{false, ">", 0}};
  monitor.receive("LOAD\r");
  ASSERT_TRUE(monitor.loading());
  EXPECT_EQ(monitor.receive("S1\x03"), "\r\nLoad cancelled\r\n>");
  EXPECT_FALSE(monitor.loading());
}

}  // namespace
}  // namespace boardsim
