#include "environment/config_file.h"
#include "workflow/stored_text.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "environment/main_loop.h"
#include "tests/dos/faulty_file_calls.h"
#include "tests/environment/environment_fixture.h"

namespace environment {
namespace {

using platform::dos::DosError;

// Binary mode keeps each CR LF as stored, which the byte comparisons need. A file that cannot be
// opened gives an empty string.
std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns the lines without their CR LF. Text after the last pair is reported as a failure and is
// not among the lines.
std::vector<std::string> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(text.substr(at, end - at));
  }
  EXPECT_EQ(at, text.size()) << "text after the last CR LF";
  return lines;
}

// Where line `number` (from 1) of a CR LF text starts.
std::size_t startOfLine(const std::string& text, int number) {
  std::size_t at = 0;
  // The text must hold at least number - 1 line ends, because npos + 2 wraps round to 1.
  for (int line = 1; line < number; ++line) at = text.find("\r\n", at) + 2;
  return at;
}

// A configuration with something in every corner of both tables.
void fillSample(program::SettingsTable& settings, program::StringTable& strings) {
  // Spreads the values over -30 to 30, so both signs occur; setting 1 would be 37 - 30 = 7. The
  // settings fixed below add the sixteen-bit limits and the values that the layout test looks for.
  for (int n = 1; n <= program::SettingsTable::kCount; ++n)
    settings[n] = static_cast<std::int16_t>((n * 37) % 61 - 30);
  settings[7] = 1;
  settings[46] = -1;
  settings[150] = -32768;
  settings[197] = 32767;
  settings[200] = 19;
  for (int e = 1; e <= program::StringTable::kEntries; ++e) {
    for (int f = 1; f <= program::StringTable::kFields; ++f) {
      // Leaves every third field empty, at a place that shifts with the entry: entry 3 lacks
      // fields 3, 6 and 9, entry 1 lacks 2, 5, 8 and 11. Empty fields thus occur at the start, in
      // the middle and at the end of a line.
      if ((e + f) % 3 != 0) strings.field(e, f) = "E" + std::to_string(e) + ", F" + std::to_string(f) + " ";
    }
  }
  // Leading blanks, commas, double blanks and bytes above 127 must all survive inside the quotes.
  strings.field(19, 1) = " leading blank";
  strings.field(44, 11) = "C:\\WORK\\,,  two  blanks";
  strings.field(50, 1) = "\xB3\xDB high bytes";
}

// The golden file holds exactly this text, so a change to fillSample needs a new golden file.
std::string sampleText() {
  program::SettingsTable settings;
  program::StringTable strings;
  fillSample(settings, strings);
  return configurationText(settings, strings);
}

TEST(ConfigFile, NumbersTakeFourteenColumns) {
  const struct {
    int value;
    std::string zone;
  } cases[] = {
      {0, " 0            "},  // sign blank, digit, blank, 11 blanks
      {1, " 1            "},     {-1, "-1            "},     {19, " 19           "},
      {32767, " 32767        "}, {-32768, "-32768        "},
  };
  // The first column is blank unless the number is negative, and blanks fill the rest: -32768
  // takes 6 characters and 8 blanks.
  for (const auto& c : cases) {
    EXPECT_EQ(c.zone.size(), 14u);
    EXPECT_EQ(workflow::numberZone(c.value), c.zone) << c.value;
  }
}

TEST(ConfigFile, WritesTheGoldenFile) {
  EXPECT_EQ(sampleText(), readBytes(std::filesystem::path(GOLDEN_DIR) / "KORVIDAN.CNF"));
}

TEST(ConfigFile, LayoutOfTheLines) {
  const std::vector<std::string> lines = crlfLines(sampleText());
  // Six settings to a line make 33 lines of 6 * 14 = 84 characters and a last one of 2 * 14 = 28
  // for settings 199 and 200. The check is fatal because the lines are indexed below.
  ASSERT_EQ(lines.size(), 34u + 2u + 50u);
  for (int i = 0; i < 33; ++i) EXPECT_EQ(lines[i].size(), 84u) << "line " << i + 1;
  EXPECT_EQ(lines[33].size(), 28u);
  // Setting 7 opens line 2, setting 46 is the fourth value of line 8.
  EXPECT_EQ(lines[1].substr(0, 14), " 1" + std::string(12, ' '));
  // 45 settings come before setting 46: seven full lines and three zones, which puts it at column
  // 3 * 14 = 42.
  EXPECT_EQ(lines[7].substr(42, 14), "-1" + std::string(12, ' '));
  EXPECT_EQ(lines[34], kConfigMarkerLine);
  EXPECT_EQ(lines[35], "");
  // Fields stand side by side without commas, so an empty field shows as two more quotes between
  // its neighbours.
  EXPECT_EQ(
      lines[36 + 2],
      std::string(R"("E3, F1 ""E3, F2 """"E3, F4 ""E3, F5 """"E3, F7 ""E3, F8 """"E3, F10 ""E3, F11 ")"));
}

TEST(ConfigFile, SavedAndReadBackGivesTheSameTables) {
  program::SettingsTable settings, readSettings;
  program::StringTable strings, readStrings;
  fillSample(settings, strings);
  // The tables read into start out zero and empty, so any other value that the reader skipped
  // would show as a difference.
  ASSERT_TRUE(readConfiguration(configurationText(settings, strings), readSettings, readStrings));
  EXPECT_EQ(readSettings, settings);
  EXPECT_EQ(readStrings, strings);
}

TEST(ConfigFile, ADoubleQuoteIsStoredAsAnApostropheAndSparesTheFieldsAfterIt) {
  program::SettingsTable settings, readSettings;
  program::StringTable strings, readStrings;
  // Quotes delimit the fields, so one inside a text would end its field early and shift those
  // after it. The writer puts an apostrophe in its place, and a blank for CR and another for LF,
  // which keeps the entry on one line.
  strings.field(20, 9) = "say \"hi\"";
  strings.field(20, 10) = "ABGCDEF";
  strings.field(21, 1) = "two\r\nlines";
  strings.field(22, 1) = "next";
  ASSERT_TRUE(readConfiguration(configurationText(settings, strings), readSettings, readStrings));
  EXPECT_EQ(readStrings.field(20, 9), "say 'hi'");
  EXPECT_EQ(readStrings.field(20, 10), "ABGCDEF");
  EXPECT_EQ(readStrings.field(21, 1), "two  lines");
  EXPECT_EQ(readStrings.field(22, 1), "next");
  EXPECT_EQ(strings.field(20, 9), "say \"hi\"") << "the table in memory keeps its text";
}

TEST(ConfigFile, NumbersAreReadWhateverTheLines) {
  program::SettingsTable settings;
  program::StringTable strings;
  // Commas, blanks and line ends all separate numbers, and a lone LF does too. The breaks after
  // multiples of 17 differ from the six to a line that the writer uses.
  std::string text = "1,2 , -3\r\n\r\n   4\n";
  for (int n = 5; n <= 200; ++n) text += " " + std::to_string(n) + (n % 17 == 0 ? "\r\n" : "");
  // 200 is no multiple of 17, so this text stands on the line of the last number and is dropped
  // with it. The next two lines are skipped whatever the marker says.
  text += "  rest of the line is ignored\r\nany marker\r\n\r\n\"a\"\"b\"\r\n";
  ASSERT_TRUE(readConfiguration(text, settings, strings));
  for (int n = 1; n <= 200; ++n) EXPECT_EQ(settings[n], n == 3 ? -3 : n) << "setting " << n;
  EXPECT_EQ(strings.field(1, 1), "a");
  EXPECT_EQ(strings.field(1, 2), "b");
  EXPECT_EQ(strings.field(1, 3), "");
}

TEST(ConfigFile, AnEarlyEndLeavesTheRestAsItWas) {
  const std::string full = sampleText();
  program::SettingsTable sampleSettings;
  program::StringTable sampleStrings;
  fillSample(sampleSettings, sampleStrings);
  const std::size_t afterNumbers = startOfLine(full, 35);
  const std::size_t entry10 = startOfLine(full, 36 + 10);
  const struct {
    const char* name;
    std::size_t length;
    int settingsRead;  // settings 1..n come from the file
    int entriesRead;   // entries 1..n come from the file
  } cases[] = {
      {"empty file", 0, 0, 0},
      {"inside line 2", 84 + 2 + 14 * 3, 9, 0},
      {"after the numbers", afterNumbers, 200, 0},
      {"before entry 10", entry10, 200, 9},
      {"whole file", full.size(), 200, 50},
  };
  for (const auto& c : cases) {
    program::SettingsTable settings;
    program::StringTable strings;
    ConfigurationExtent extent;
    // A short text is no error: the call succeeds, and only the extent tells how far it got.
    ASSERT_TRUE(readConfiguration(full.substr(0, c.length), settings, strings, &extent)) << c.name;
    EXPECT_EQ(extent.settings, c.settingsRead) << c.name;
    EXPECT_EQ(extent.entries, c.entriesRead) << c.name;
    EXPECT_EQ(extent.whole(), c.length == full.size()) << c.name;
    for (int n = 1; n <= 200; ++n) {
      EXPECT_EQ(settings[n], n <= c.settingsRead ? sampleSettings[n] : 0) << c.name << ", setting " << n;
    }
    for (int e = 1; e <= 50; ++e) {
      for (int f = 1; f <= 11; ++f) {
        EXPECT_EQ(strings.field(e, f), e <= c.entriesRead ? sampleStrings.field(e, f) : "")
            << c.name << ", entry " << e << " field " << f;
      }
    }
  }
}

TEST(ConfigFile, AnEntryLineCutShortKeepsWhatItHolds) {
  program::SettingsTable settings;
  program::StringTable strings;
  std::string text;
  for (int n = 1; n <= 200; ++n) text += workflow::numberZone(0);
  // The second field lacks its closing quote, so the line end closes it. The next line must still
  // go to entry 2 and not carry on entry 1.
  text += "\r\nmarker\r\n\r\n\"one\"\"tw\r\n\"next entry\"\r\n";
  ASSERT_TRUE(readConfiguration(text, settings, strings));
  EXPECT_EQ(strings.field(1, 1), "one");
  EXPECT_EQ(strings.field(1, 2), "tw");
  EXPECT_EQ(strings.field(2, 1), "next entry");
}

TEST(ConfigFile, ANumberThatIsNoSixteenBitValueIsAnError) {
  // Whole numbers outside -32768 to 32767 overflow, however many digits they have; a word that is
  // no whole number, even a lone minus sign, is a type mismatch.
  const struct {
    const char* word;
    DosError error;
  } cases[] = {
      {"32768", DosError::Overflow},       {"-32769", DosError::Overflow},  {"99999999999999999999999", DosError::Overflow},
      {"12x", DosError::TypeMismatch},     {"End", DosError::TypeMismatch}, {"-", DosError::TypeMismatch},
      {"--5", DosError::TypeMismatch},     {"1.5", DosError::TypeMismatch}, {"32767", DosError::None},
      {"-32768", DosError::None}, {"+5", DosError::None},
  };
  // The word stands third, so settings 1 and 2 are stored before it is refused. When it is
  // accepted, the text simply ends after four numbers, which is allowed.
  for (const auto& c : cases) {
    program::SettingsTable settings;
    program::StringTable strings;
    EXPECT_EQ(readConfiguration(std::string(" 1 2 ") + c.word + " 4\r\n", settings, strings).error(), c.error)
        << c.word;
    EXPECT_EQ(settings[2], 2) << c.word << ": the values before it are read";
  }
}

// Maps C: to a new temporary directory for each test and removes it afterwards, so the tests share
// no files.
class ConfigFileOnDisk : public ::testing::Test {
 protected:
  ConfigFileOnDisk() : directory(makeDirectory()), drives(platform::dos::DriveMap{}, directory.string()) {}
  ~ConfigFileOnDisk() override { std::filesystem::remove_all(directory); }
  static std::filesystem::path makeDirectory() {
    // mkdtemp creates the directory and writes its name over the six X characters, so the pattern
    // has to be a string that can be changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "korvidane-cnf-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  std::string golden() const { return readBytes(std::filesystem::path(GOLDEN_DIR) / "KORVIDAN.CNF"); }
  std::string read() const { return readBytes(directory / "KORVIDAN.CNF"); }
  void write(const std::string& text) const {
    std::ofstream(directory / "KORVIDAN.CNF", std::ios::binary | std::ios::trunc) << text;
  }
  // Declared before drives, because members are initialized in this order and drives takes its
  // root from here.
  std::filesystem::path directory;
  platform::dos::Drives drives;
};

TEST_F(ConfigFileOnDisk, SaveThenLoad) {
  program::SettingsTable settings, loadedSettings;
  program::StringTable strings, loadedStrings;
  fillSample(settings, strings);
  ASSERT_TRUE(saveConfiguration(drives, "C:\\KORVIDAN.CNF", settings, strings));
  EXPECT_EQ(read(), golden()) << "the bytes delivered, as the golden file holds them";
  ConfigurationExtent extent;
  // The lower-case name must find the file that was saved in upper case.
  ASSERT_TRUE(loadConfiguration(drives, "C:\\korvidan.cnf", loadedSettings, loadedStrings, &extent));
  EXPECT_TRUE(extent.whole());
  EXPECT_EQ(loadedSettings, settings);
  EXPECT_EQ(loadedStrings, strings);
}

TEST_F(ConfigFileOnDisk, MissingFileAndMissingDirectory) {
  program::SettingsTable settings;
  program::StringTable strings;
  // A missing name in a directory that exists gives FileNotFound; a missing directory gives
  // PathNotFound, for loading and saving alike.
  EXPECT_EQ(loadConfiguration(drives, "C:\\KORVIDAN.CNF", settings, strings).error(), DosError::FileNotFound);
  EXPECT_EQ(loadConfiguration(drives, "C:\\NOWHERE\\KORVIDAN.CNF", settings, strings).error(),
            DosError::PathNotFound);
  EXPECT_EQ(saveConfiguration(drives, "C:\\NOWHERE\\KORVIDAN.CNF", settings, strings).error(),
            DosError::PathNotFound);
  EXPECT_EQ(settings, program::SettingsTable{});
}

// A save killed at any host call, or meeting a full disk there, leaves the
// old file or the new one whole, never one cut short.
TEST_F(ConfigFileOnDisk, ASaveStoppedAnywhereLeavesTheOldOrTheNewFile) {
  program::SettingsTable settings;
  program::StringTable strings;
  fillSample(settings, strings);
  // The old file is whole as well but holds only zeros and empty texts, so its bytes cannot be
  // mistaken for the golden ones.
  const std::string old = configurationText(program::SettingsTable{}, program::StringTable{});
  write(old);
  // Installs the calls it is handed before each save, which lets the helpers below stop or fail
  // the save at a chosen host call.
  const auto save = [&](platform::dos::HostFileCalls& calls) {
    drives.useFileCalls(calls);
    return saveConfiguration(drives, "C:\\KORVIDAN.CNF", settings, strings);
  };
  const auto oldOrNew = [&] {
    const std::string now = read();
    EXPECT_TRUE(now == old || now == golden()) << "a file of " << now.size() << " bytes";
  };
  EXPECT_GT(testing_support::killAtEveryCall(save, oldOrNew), 10);
  // A killed save may have left the new file behind, so the next round starts from the old one
  // again.
  write(old);
  int refused = 0;
  // A refused save must report the full disk and leave the old bytes; one that succeeds in spite
  // of the failed call may leave either file.
  testing_support::failAtEveryCall(ENOSPC, save, [&](platform::dos::Status status, bool) {
    oldOrNew();
    if (!status) {
      ++refused;
      EXPECT_EQ(status.error(), DosError::DiskFull);
      EXPECT_EQ(read(), old);
    }
  });
  // Without this bound the test would also pass if no save had been refused.
  EXPECT_GT(refused, 10);
  // The saves above left injected calls installed in drives, so the system ones go back in.
  drives.useFileCalls(platform::dos::systemFileCalls());
}

}  // namespace
}  // namespace environment

namespace environment::testing {
namespace {

using CutConfiguration = EnvironmentFixture;

// A start that finds KORVIDAN.CNF empty or cut short says so, and File >
// Exit leaves the file as it was instead of writing zeros over it; a save
// on purpose writes it whole again.
TEST_F(CutConfiguration, IsToldAtStartAndNotSavedOverAtExit) {
  const std::string delivered = readFile(configPath());
  const struct {
    const char* name;
    std::size_t length;
    const char* told;
  } cases[] = {
      {"empty", 0, "is empty: every setting is 0 and every text empty."},
      {"cut", 200, "ends early: it holds 14 of the 200 settings and 0 of the 50 entries;"},
  };
  for (const auto& c : cases) {
    std::filesystem::resize_file(configPath(), c.length);
    const std::string before = readFile(configPath());
    Environment started{pc, port, home.string()};
    const IdleWorkflow startedWorkflow{started};
    bool told = false;
    user.when(user.shows(c.told), [&] { told = pc.video().text().find("File > Exit will not save over it") !=
                                                std::string::npos; })
        .type("\r")
        .exit();
    startUp(started, parseCommandLine("/RS"));
    runMainLoop(started);
    EXPECT_TRUE(told) << c.name;
    EXPECT_EQ(readFile(configPath()), before) << c.name << ": Exit left the file alone";

    Environment saving{pc, port, home.string()};
    const IdleWorkflow savingWorkflow{saving};
    user.type("\r").choose('o', 's').exit();
    startUp(saving, parseCommandLine("/RS"));
    runMainLoop(saving);
    ConfigurationExtent extent;
    program::SettingsTable settings;
    program::StringTable strings;
    ASSERT_TRUE(readConfiguration(readFile(configPath()), settings, strings, &extent)) << c.name;
    EXPECT_TRUE(extent.whole()) << c.name << ": saved on purpose, whole";
    std::ofstream(configPath(), std::ios::binary | std::ios::trunc) << delivered;
  }
}

}  // namespace
}  // namespace environment::testing
