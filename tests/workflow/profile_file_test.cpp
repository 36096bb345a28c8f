#include "workflow/profile_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

#include "program/table_numbers.h"
#include "tests/dos/faulty_file_calls.h"
#include "tests/workflow/workflow_fixture.h"
#include "workflow/profile_record.h"
#include "workflow/profile_select.h"

namespace workflow {
namespace {

// Reads in binary mode so that CR LF pairs reach the comparison unchanged. A file that cannot be
// opened gives an empty string, which is why some tests check for content before they go on.
std::string readHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits at CR LF and keeps empty lines: "a", CR LF, CR LF gives "a" and "". Text after the last
// pair would be lost from the result, so it is reported as a failure.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
  return lines;
}

// A context with a value in every setting and field a profile file carries.
void fillContext(program::SettingsTable& settings, program::StringTable& strings) {
  // Gives neighbouring settings different values, with every seventh negative: setting 7 is -259,
  // setting 8 is 296 and setting 30 is 110.
  for (int s = 1; s <= 200; ++s)
    settings[s] = static_cast<std::int16_t>((s % 7 == 0 ? -1 : 1) * (s * 37 % 1000));
  // Zero and both ends of the 16-bit range replace the first three values, so the widest numbers
  // pass through the file as well.
  settings[1] = 0;
  settings[2] = -32768;
  settings[3] = 32767;
  // These entries include both ends of the two stored ranges, 1 to 18 and 38 to 50. The comma and
  // the blank inside the values must not divide a field.
  for (int e : {1, 2, 18, 38, 42, 49, 50})
    for (int f = 1; f <= 11; ++f) strings.field(e, f) = "E" + std::to_string(e) + ",F " + std::to_string(f);
}

class ProfileFileTest : public testing::WorkflowFixture, public ::testing::Test {
 protected:
  // Builds the name by itself, without profileFileName, so a change in the naming shows up here as
  // an empty file.
  std::string profileFile(int n) {
    return readHostFile(c / ("KORVIDAN.U" + std::string(n < 10 ? "0" : "") + std::to_string(n)));
  }
};

TEST_F(ProfileFileTest, NamesCarryTheProfileNumberInTwoDigits) {
  EXPECT_EQ(profileFileName("C:", 7), "C:\\KORVIDAN.U07");
  EXPECT_EQ(profileFileName("C:\\WORK", 18), "C:\\WORK\\KORVIDAN.U18");
}

TEST_F(ProfileFileTest, TheFileHasItsSixtyThreeLinesByteForByte) {
  fillContext(settings, strings);
  const std::string text = profileFileText(settings, strings);
  const std::vector<std::string> lines = linesOf(text);
  // The last 31 lines are the string entries: 18 for entries 1 to 18 and 13 for entries 38 to 50.
  ASSERT_EQ(lines.size(), 63u);
  // Numbers stand in columns of 14 characters, so this line holds ten of them and the line with
  // index 29 holds two.
  EXPECT_EQ(lines[10].size(), 140u);
  EXPECT_EQ(lines[29].size(), 28u);
  EXPECT_EQ(lines[30], "");
  EXPECT_EQ(lines[31], "");
  EXPECT_EQ(lines[32].substr(0, 14), "\"E1,F 1\"\"E1,F ");
  // Eleven empty fields still write their quotes, 22 in all, so the fields after an empty one keep
  // their places.
  EXPECT_EQ(lines[34], std::string(22, '"')) << "entry 3 is empty";
  EXPECT_EQ(text, readHostFile(GOLDEN_DIR "/KORVIDAN.U01"));
}

TEST_F(ProfileFileTest, SavingAndLoadingRestoresTheContextButNotTheSelection) {
  fillContext(settings, strings);
  const program::SettingsTable savedSettings = settings;
  const program::StringTable savedStrings = strings;
  saveProfileFile(context, 3);

  program::SettingsTable other;
  program::StringTable otherStrings;
  // Every target setting starts as 5 and field 4 of every entry as "other". Whatever the file does
  // not carry can be recognised afterwards by these values.
  for (int s = 1; s <= 200; ++s) other[s] = 5;
  for (int e = 1; e <= 50; ++e) otherStrings.field(e, 4) = "other";
  // The port text belongs to an entry that the file carries, so this value has to be overwritten.
  otherStrings.field(program::entry::kComm, 1) = "COM2:";
  readProfileText(profileFile(3), other, otherStrings);
  for (int s = 1; s <= 200; ++s) {
    // Settings 65 to 84 and 200 stay with the reader, and so do string entries 19 to 37 below.
    // Changing a range here means changing the file format.
    const bool carried = s <= 64 || (s >= 85 && s <= 199);
    EXPECT_EQ(other[s], carried ? savedSettings[s] : 5) << "setting " << s;
  }
  for (int e = 1; e <= 50; ++e) {
    const bool carried = e <= 18 || e >= 38;
    for (int f = 1; f <= 11; ++f)
      EXPECT_EQ(otherStrings.field(e, f), carried ? savedStrings.field(e, f) : (f == 4 ? "other" : ""))
          << "entry " << e << " field " << f;
  }
}

// A save killed at any host call, or meeting a full disk there, leaves the
// old profile file or the new one whole; a refused save says why.
TEST_F(ProfileFileTest, ASaveStoppedAnywhereLeavesTheOldOrTheNewFile) {
  // Both complete texts are made beforehand; after an interrupted save the file must equal one of
  // them, and a mixture or a shortened file equals neither.
  const std::string old = profileFileText(settings, strings);
  c.file("KORVIDAN.U03", old);
  fillContext(settings, strings);
  const std::string fresh = profileFileText(settings, strings);
  // One attempt through the given host calls. The message list is emptied first, because no
  // message afterwards is what counts as success.
  const auto save = [&](platform::dos::HostFileCalls& calls) {
    drives.useFileCalls(calls);
    messages.clear();
    saveProfileFile(context, 3);
    return messages.empty();
  };
  const auto oldOrNew = [&] {
    const std::string now = profileFile(3);
    EXPECT_TRUE(now == old || now == fresh) << "a file of " << now.size() << " bytes";
  };
  // The number of calls reached is checked too; a save that made hardly any would pass without
  // having tested much.
  EXPECT_GT(::testing_support::killAtEveryCall(save, oldOrNew), 10);
  // A save killed late may already have put the new file in place, so the old one is restored
  // before the full-disk rounds.
  c.file("KORVIDAN.U03", old);
  int refused = 0;
  ::testing_support::failAtEveryCall(ENOSPC, save, [&](bool saved, bool) {
    oldOrNew();
    // A failing call does not have to make the save fail, so only attempts that reported an error
    // are held to the old content and the message.
    if (saved) return;
    ++refused;
    EXPECT_EQ(profileFile(3), old);
    EXPECT_EQ(messages, std::vector<std::string>{"Disk full in C:.  Press any key to continue."});
  });
  EXPECT_GT(refused, 10);
  // The drives still use the faulty calls of the last round; the real ones have to be back before
  // the fixture is taken down.
  drives.useFileCalls(platform::dos::systemFileCalls());
}

// A home that cannot be written: the profile's file is neither saved nor
// made at its first load, the message names it, and the tables and the
// session go on as they were.
TEST_F(ProfileFileTest, AHomeThatCannotBeWrittenIsToldAndTheSessionGoesOn) {
  testing_support::FaultyFileCalls refusing(1, testing_support::FaultyFileCalls::Fault::Fail, EACCES);
  const std::string message = "Cannot use C:\\KORVIDAN.U03 (error 70).  Press any key to continue.";
  const struct {
    const char* what;
    std::function<void()> action;
  } cases[] = {
      {"save", [&] { saveProfileFile(context, 3); }},
      {"first load", [&] { loadProfileFile(context, 3); }},
  };
  for (const auto& c : cases) {
    refusing = testing_support::FaultyFileCalls(1, testing_support::FaultyFileCalls::Fault::Fail, EACCES);
    drives.useFileCalls(refusing);
    strings.field(program::entry::kSource, 2) = "KEPT.ASM";
    std::string shown;
    pc.step([&](platform::HeadlessPc& p) { shown = p.video().rowText(25); });
    answer("x");
    c.action();
    EXPECT_NE(shown.find(message), std::string::npos) << c.what << ": " << shown;
    EXPECT_FALSE(this->c.exists("KORVIDAN.U03")) << c.what;
    EXPECT_EQ(strings.field(program::entry::kSource, 2), "KEPT.ASM") << c.what;
    EXPECT_TRUE(messages.empty()) << c.what;
  }
  drives.useFileCalls(platform::dos::systemFileCalls());
}

TEST_F(ProfileFileTest, AFileCutAfterTheNumbersKeepsEveryStringEntry) {
  fillContext(settings, strings);
  const std::string text = profileFileText(settings, strings);
  program::SettingsTable loaded;
  program::StringTable loadedStrings;
  loadedStrings.field(1, 1) = "KEPT";
  // Cut at the first quote, the text holds all the numbers and no string entry. The reader has to
  // stop there without clearing the entries it did not find.
  readProfileText(text.substr(0, text.find('"')), loaded, loadedStrings);
  EXPECT_EQ(loaded[199], settings[199]);
  EXPECT_EQ(loadedStrings.field(1, 1), "KEPT");

  program::SettingsTable half;
  // Three lines of six numbers, 14 characters each, make 252, and their three CR LF pairs 6 more.
  // The text thus ends right after setting 18.
  readProfileText(text.substr(0, 14 * 6 * 3 + 6), half, loadedStrings);
  EXPECT_EQ(half[18], settings[18]);
  EXPECT_EQ(half[19], 0) << "a file cut short leaves the rest as it was";
}

TEST_F(ProfileFileTest, AQuoteInAFieldDoesNotShiftTheFieldsAfterIt) {
  // Quotes enclose the fields in the file, so one inside a value would end the field early. It is
  // written as an apostrophe, which is also what comes back.
  strings.field(1, 1) = "say \"hi\"";
  strings.field(1, 2) = "next";
  program::SettingsTable loaded;
  program::StringTable loadedStrings;
  readProfileText(profileFileText(settings, strings), loaded, loadedStrings);
  EXPECT_EQ(loadedStrings.field(1, 1), "say 'hi'");
  EXPECT_EQ(loadedStrings.field(1, 2), "next");
}

TEST_F(ProfileFileTest, SelectingAProfileWithoutAFileCopiesThePresentContext) {
  strings.field(1, 1) = "S19 TO BUFFALO";
  strings.field(program::entry::kSource, 1) = "C:\\OLD\\";
  strings.field(profileEntry(2), 1) = "SECOND";
  strings.field(profileEntry(2), 4) = "C:\\SRC2\\";
  settings[program::setting::kFirstSwitch] = 1;
  cpuMcuMenuAction(context, 4);  // profile 2
  EXPECT_EQ(settings[program::setting::kSelectedProfile], 20);
  // Setting -2 marks the profile just left, 2 the one now selected.
  EXPECT_EQ(settings[program::setting::kProfileSlotBase + 1], -2);
  EXPECT_EQ(settings[program::setting::kProfileSlotBase + 2], 2);
  EXPECT_EQ(strings.field(program::entry::kSource, 1), "C:\\SRC2\\")
      << "the profile's SOURCE FILE PATH counts while it has no file";
  EXPECT_EQ(strings.field(1, 1), "S19 TO BUFFALO");
  EXPECT_EQ(strings.field(program::entry::kWorkingCopy, 1), "SECOND");
  // Selecting writes two files: the old profile's context, and one for the new profile made from
  // the context it takes over.
  ASSERT_FALSE(profileFile(1).empty()) << "the old profile's context was saved";
  ASSERT_FALSE(profileFile(2).empty());
  program::SettingsTable loaded;
  program::StringTable loadedStrings;
  readProfileText(profileFile(2), loaded, loadedStrings);
  EXPECT_EQ(loaded[program::setting::kFirstSwitch], 1);
  EXPECT_EQ(loadedStrings.field(1, 1), "S19 TO BUFFALO");
}

TEST_F(ProfileFileTest, SelectingAProfileWithAFileRestoresItsOwnContextAndPort) {
  strings.field(profileEntry(2), 4) = "C:\\PROFILE\\";
  program::SettingsTable theirs = settings;
  program::StringTable theirStrings = strings;
  theirStrings.field(program::entry::kSource, 1) = "C:\\THEIRS\\";
  theirStrings.field(program::entry::kComm, 1) = "COM3:";
  theirStrings.field(program::entry::kComm, 2) = "19200";
  theirs[program::setting::kLocalEcho] = 1;
  // The temporary stream is closed at the end of this statement, so the file is complete when the
  // profile is selected.
  std::ofstream(c / "KORVIDAN.U02", std::ios::binary) << profileFileText(theirs, theirStrings);

  selectProfile(context, 2);
  // Once a profile has a file, the source path in it wins over the one in the profile's record,
  // C:\PROFILE\.
  EXPECT_EQ(strings.field(program::entry::kSource, 1), "C:\\THEIRS\\");
  EXPECT_EQ(settings[program::setting::kLocalEcho], 1);
  EXPECT_EQ(settings[program::setting::kSelectedProfile], 20);
  EXPECT_TRUE(port.isOpen());
  // The port is opened from the loaded entry: "COM3:" gives port 3, and the text "19200" the
  // speed.
  EXPECT_EQ(port.settings().port, 3);
  EXPECT_EQ(port.settings().speed, 19200);
}

TEST_F(ProfileFileTest, ChoosingAProfileAppliesItsBarLockStatusLineAndColours) {
  program::SettingsTable theirs = settings;
  theirs[program::setting::kMenuBarUnlocked] = 1;
  theirs[program::setting::kStatusLineShown] = -1;
  // Both lists hold values one above the colour they give: 15 becomes foreground 14, and 2 below
  // becomes background 1.
  theirs[122 + 14] = 15;  // foreground list: YELLOW
  theirs[138 + 1] = 2;    // background list: BLUE
  std::ofstream(c / "KORVIDAN.U02", std::ios::binary) << profileFileText(theirs, strings);
  tk.workCursor.row = 25;
  cpuMcuMenuAction(context, 4);
  // With the menu bar unlocked and the status line off, the window takes all 25 rows, and the
  // cursor has to lie inside it.
  EXPECT_EQ(state.window.top, 1);
  EXPECT_EQ(state.window.bottom, 25);
  EXPECT_GE(tk.workCursor.row, state.window.top);
  EXPECT_LE(tk.workCursor.row, state.window.bottom);
  EXPECT_EQ(tk.workForeground, 14);
  EXPECT_EQ(tk.workBackground, 1);
}

TEST_F(ProfileFileTest, ChoosingAProfileStopsARunningCapture) {
  settings[program::setting::kCaptureOn] = 1;
  // Capture is marked as running but has no open file, so stopping it must work without one.
  state.captureFile = nullptr;
  cpuMcuMenuAction(context, 3);
  EXPECT_EQ(settings[program::setting::kCaptureOn], -1);
}

TEST_F(ProfileFileTest, MovingRenamesAndReplacesTheTarget) {
  c.file("KORVIDAN.U03", "three");
  c.file("KORVIDAN.U05", "five");
  // The target exists already. Its content is replaced, and the source name is gone afterwards.
  moveProfileFile(context, "C:\\KORVIDAN.U03", "C:\\KORVIDAN.U05");
  EXPECT_FALSE(c.exists("KORVIDAN.U03"));
  EXPECT_EQ(c.read("KORVIDAN.U05"), "three");

  strings.field(1, 1) = "PRESENT";
  // The source has no file here. The target is then written from the tables in memory, and no file
  // appears under the source name.
  moveProfileFile(context, "C:\\KORVIDAN.U04", "C:\\KORVIDAN.U99");
  EXPECT_FALSE(c.exists("KORVIDAN.U04"));
  EXPECT_NE(c.read("KORVIDAN.U99").find("\"PRESENT\""), std::string::npos)
      << "a profile without a file moves with the present context";
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace workflow
