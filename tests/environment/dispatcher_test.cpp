#include "environment/dispatcher.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "environment/config_file.h"
#include "environment/main_loop.h"
#include "environment_fixture.h"
#include "files/tree_cache.h"
#include "platform/dos/host_file_calls.h"

namespace environment::testing {
namespace {

using Dispatcher = EnvironmentFixture;

struct ToggleCase {
  char menuHotLetter;
  char itemHotLetter;
  int setting;
};

class Toggles : public EnvironmentFixture, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggles, StoreTheNewCheckMarkInTheirSetting) {
  const ToggleCase c = GetParam();
  startWith();
  const int before = env.settings[c.setting];
  // Zero is its own negative, so the check at the end would pass without any toggle.
  ASSERT_NE(before, 0) << "setting " << c.setting;
  user.choose(c.menuHotLetter, c.itemHotLetter).exit();
  EXPECT_EQ(runMainLoop(env), 0);
  EXPECT_EQ(env.settings[c.setting], -before) << "setting " << c.setting;
}

INSTANTIATE_TEST_SUITE_P(OptsAndTerminal, Toggles,
                         ::testing::Values(ToggleCase{'o', 'l', 48}, ToggleCase{'o', 'e', 49},
                                           ToggleCase{'o', 'r', 50}, ToggleCase{'o', 't', 51},
                                           ToggleCase{'o', 'c', 52}, ToggleCase{'o', 'o', 53},
                                           ToggleCase{'o', 'u', 54}, ToggleCase{'t', 'e', 41},
                                           ToggleCase{'t', 'l', 42}, ToggleCase{'t', 'c', 43},
                                           ToggleCase{'t', 'h', 44}),
                         [](const ::testing::TestParamInfo<ToggleCase>& testInfo) {
                           // gtest needs a distinct name for each case, and no setting occurs
                           // twice in the list.
                           return "Setting" + std::to_string(testInfo.param.setting);
                         });

TEST_F(Dispatcher, SaveConfigurationRewritesTheFile) {
  // The delivered file with the two values changed below put in by hand:
  // setting 150 is the sixth 14-column zone of line 25, entry 45 is line 81
  // (after 34 lines of numbers, the marker and an empty line).
  std::string expected = readFile(configPath());
  std::vector<std::size_t> lineStarts{0};
  for (std::size_t at = 0; (at = expected.find("\r\n", at)) != std::string::npos; at += 2)
    lineStarts.push_back(at + 2);
  ASSERT_GT(lineStarts.size(), 81u);
  // The new zone is 14 characters as well, so the line starts found above still hold for the
  // second replacement.
  expected.replace(lineStarts[24] + 5 * 14, 14, " 1234         ");
  // Two empty fields make 4 quotes before the text, and the eight after it make 16, which gives
  // the entry its 11 fields.
  expected.replace(lineStarts[80], lineStarts[81] - 2 - lineStarts[80],
                   std::string(4, '"') + "\"kept, as is\"" + std::string(16, '"'));

  startWith();
  env.settings[150] = 1234;
  env.strings.field(45, 3) = "kept, as is";
  std::string written;
  auto saved = [&] { return readFile(configPath()).find(" 1234 ") != std::string::npos; };
  // The file is read while the loop still runs, because the exit saves too and would hide a save
  // command that did nothing.
  user.choose('o', 's').when(saved, [&] { written = readFile(configPath()); });
  user.exit();
  runMainLoop(env);
  EXPECT_EQ(written, expected);
}

// A home that cannot be written (root may write a read-only directory, so
// the refusal is injected where the temporary file is made): the save says
// which file it could not write, and the session goes on. The exit's own
// save is refused too, so the run ends with a failure status that says why.
TEST_F(Dispatcher, ASaveRefusedByTheHomeIsToldAndTheSessionGoesOn) {
  const std::string before = readFile(configPath());
  startWith();
  struct Refusing : platform::dos::HostFileCalls {
    int createUnique(std::string&) override {
      errno = EACCES;
      return -1;
    }
  } refusing;
  env.drives.useFileCalls(refusing);
  const std::string message = "Cannot use C:\\KORVIDAN.CNF (error 70).  Press any key to continue.";
  bool told = false;
  user.choose('o', 's').when(user.showsAt(25, message), [&] {
    told = true;
    pc.type("x");
  });
  user.exit().when(user.showsAt(25, message), [&] { pc.type("x"); });
  EXPECT_EQ(runMainLoop(env), 1);
  EXPECT_NE(env.exitProblem.find("C:\\KORVIDAN.CNF"), std::string::npos) << env.exitProblem;
  env.drives.useFileCalls(platform::dos::systemFileCalls());
  EXPECT_TRUE(told);
  EXPECT_EQ(readFile(configPath()), before);
  EXPECT_EQ(env.errors.lastError(), 70);
}

TEST_F(Dispatcher, ExitSavesInvalidatesTreeCachesAndEnds) {
  startWith();
  ASSERT_TRUE(files::treeCacheValid(env.files, 'C'));
  // Emptied after start-up, so whatever the file holds later was written by the exit. The
  // configuration had been read whole by then, so the exit does save it.
  std::filesystem::resize_file(configPath(), 0);
  user.exit();
  EXPECT_EQ(runMainLoop(env), 0);
  EXPECT_EQ(readFile(configPath()), configurationText(env.settings, env.strings));
  EXPECT_FALSE(port.isOpen());
  // The cache was valid before the loop, so a stored count of 0 shows that the exit cleared it.
  EXPECT_EQ(files::readTreeCache(env.files, 'C', 0).storedCount, 0);
  EXPECT_EQ(pc.video().rowText(1), std::string(80, ' '));
  EXPECT_EQ(pc.video().rowText(25), std::string(80, ' '));
}

TEST_F(Dispatcher, CommandOfAnotherSubsystemRunsItsHookWithTheItem) {
  startWith();
  user.choose('e', 't').exit();
  runMainLoop(env);
  EXPECT_TRUE(workflow.wasAsked("edit 1"));
}

// The workflow's commands reach it by their command, or with the place
// the workflow's own tables number them by.
struct HandOverCase {
  char title;
  char item;
  std::string expected;
};

class HandOver : public EnvironmentFixture, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOver, WorkflowCommandsReachTheirHook) {
  const HandOverCase c = GetParam();
  startWith();
  user.choose(c.title, c.item).exit();
  runMainLoop(env);
  std::vector<std::string> commands;  // what was asked besides the profile files of start-up and exit
  for (const std::string& asked : workflow.asked)
    if (asked != "loadProfileFile" && asked != "saveProfileFile") commands.push_back(asked);
  EXPECT_EQ(commands, std::vector<std::string>{c.expected});
}

INSTANTIATE_TEST_SUITE_P(FileUtilitiesCpu, HandOver,
                         ::testing::Values(HandOverCase{'f', 'n', "createNewSource"},
                                           HandOverCase{'f', 'a', "assemble"},
                                           HandOverCase{'f', 'd', "dosPrompt"},
                                           HandOverCase{'u', 'e', "editUtilities"},
                                           HandOverCase{'c', 'e', "cpuMcu 1"}));

// Selecting sources is the file layer's own: its selector opens and keeps
// what is tagged, and no workflow command runs.
TEST_F(Dispatcher, SelectSourcesOpensTheSourceSelector) {
  std::ofstream(home / "PROG.ASM") << " nop\r\n";
  startWith();
  user.choose('f', 's').type(" \r", user.shows("PROG.ASM"));
  user.exit();
  runMainLoop(env);
  EXPECT_EQ(env.strings.field(entry::kSource, 2), "PROG.ASM");
  for (const std::string& asked : workflow.asked)
    EXPECT_TRUE(asked == "loadProfileFile" || asked == "saveProfileFile") << asked;
}

TEST_F(Dispatcher, AboutShowsTheBoxUntilAKeyAndRestoresTheScreen) {
  startWith();
  const std::string before = rowText(12);
  std::string after;
  // The blank waits until the title of the box is on the screen, so it closes the box and does not
  // go to the menu.
  user.alt('h').type("a", user.menuOpen()).type(" ", user.shows(" KORVIDANE 1.3.1 "));
  user.when(user.after(0.1), [&] { after = rowText(12); });
  user.exit();
  runMainLoop(env);
  EXPECT_EQ(after, before);
}

TEST_F(Dispatcher, FilterFieldsStoreTheEditedFilterInUpperCase) {
  startWith();
  ASSERT_EQ(env.strings.field(38, 3), "*.ASM");
  user.choose('p', 'f').type("*.s19\r", user.showsAt(4, "*.ASM"));
  // Escape ends this edit, and the text is stored all the same, as after Enter. The step waits for
  // *.S19, the filter this field starts with.
  user.choose('p', 'u').type("*.hex\x1b", user.showsAt(4, "*.S19"));
  user.exit();
  runMainLoop(env);
  EXPECT_EQ(env.strings.field(38, 3), "*.S19");
  EXPECT_EQ(env.strings.field(42, 3), "*.HEX");
}

TEST_F(Dispatcher, WhatsNewOpensItsFileInTheEditor) {
  std::ofstream(home / "korvidan.new") << "news\r\n";
  startWith();
  user.choose('h', 'w').exit();
  runMainLoop(env);
  EXPECT_TRUE(workflow.wasAsked("editFile C:\\korvidan.new"));
}

TEST_F(Dispatcher, WhatsNewWithoutItsFileSaysSo) {
  std::ofstream(home / "korvidan.new") << "news\r\n";
  startWith();
  std::filesystem::remove(home / "korvidan.new");
  std::string status;
  user.choose('h', 'w').when(user.showsAt(25, "Couldn't find"), [&] { status = rowText(25); }).type(" ");
  user.exit();
  runMainLoop(env);
  EXPECT_NE(status.find("Couldn't find:  C:\\korvidan.new.  Press ANY KEY or ANY MOUSE Button."), std::string::npos)
      << status;
  for (const std::string& asked : workflow.asked)
    EXPECT_NE(asked.rfind("editFile", 0), 0u) << "no file to open";
}

TEST_F(Dispatcher, NothingChosenDoesNothing) {
  startWith();
  // A copy from before the calls, so that a change to any setting shows.
  const program::SettingsTable before = env.settings;
  EXPECT_EQ(dispatch(env, {menu::kFile, 0}), Outcome::Continue);
  EXPECT_EQ(dispatch(env, {menu::kFile, -1}), Outcome::Continue);
  EXPECT_EQ(dispatch(env, {menu::kFile, 4}), Outcome::Continue);  // a separator
  EXPECT_TRUE(env.settings == before);
}

}  // namespace
}  // namespace environment::testing
