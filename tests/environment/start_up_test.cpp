#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "environment/start_up.h"
#include "environment_fixture.h"
#include "files/tree_cache.h"
#include "files/tree_record.h"
#include "tests/ui/golden_screen.h"

namespace environment::testing {
namespace {

using StartUp = EnvironmentFixture;

constexpr std::string_view kMainBar = "   File  Edit  Utilities  Terminal  Opts  Paths  CPU/MCU  Help";

// A valid tree cache of C: makes the next start a resumed one.
void writeValidTreeCache(const std::filesystem::path& home) {
  std::ofstream(home / "KORVIDAC.TRE", std::ios::binary)
      << files::encodeTreeCache(1, {files::fitRecord("C:\\")});
}

TEST_F(StartUp, FreshStartShowsTheAboutBoxThenTheMainBarAndSummary) {
  platform::VideoMemory aboutScreen;
  user.when(user.shows(" KORVIDANE 1.3.1 "), [&] { aboutScreen = pc.video(); }).type(" ");
  startWith("");
  EXPECT_TRUE(matchesGoldenScreen(aboutScreen, "start_up_about_box"));
  EXPECT_TRUE(env.startup.freshStart);
  EXPECT_TRUE(rowText(1).starts_with(kMainBar)) << rowText(1);
  EXPECT_TRUE(matchesGoldenScreen(pc.video(), "start_up_main_bar"));
}

TEST_F(StartUp, OpensThePortWithTheStoredCommSettings) {
  startWith();
  EXPECT_TRUE(port.isOpen());
  EXPECT_EQ(port.settings().port, 1);
  EXPECT_EQ(port.settings().speed, 9600);
  EXPECT_EQ(port.settings().dataBits, 8);
  EXPECT_EQ(env.settings[85], 2);
  for (int s : {86, 87, 88}) EXPECT_EQ(env.settings[s], -2) << "setting " << s;
}

TEST_F(StartUp, MissingConfigurationEndsWithCouldntFind) {
  std::filesystem::remove(configPath());
  std::string lastRow;
  user.when(user.showsAt(25, "Couldn't find"), [&] { lastRow = pc.video().rowText(25); }).type(" ");
  EXPECT_THROW(startWith(), EmergencyExit);
  EXPECT_NE(lastRow.find("Couldn't find C:\\KORVIDAN.CNF.  Press any key to exit KORVIDANE."), std::string::npos)
      << lastRow;
}

TEST_F(StartUp, ResumedStartShowsNoAboutBoxAndReadsTheHandOff) {
  writeValidTreeCache(home);
  startWith("");  // no key in the script: an About box would wait for one
  EXPECT_FALSE(env.startup.freshStart);
  EXPECT_TRUE(workflow.wasAsked("readHandOff"));
}

TEST_F(StartUp, ReadsSwitchesIntoTheStartUpValues) {
  // Switches may run together without blanks and in lower case; /d20 becomes a tree capacity of
  // 20.
  startWith("/rs/bw/d20/ns/lm/im");
  EXPECT_FALSE(env.tk.colour);
  EXPECT_EQ(env.tree.capacity, 20);
  EXPECT_TRUE(env.tree.unsorted);
  EXPECT_TRUE(env.startup.liteMode);
  EXPECT_EQ(env.tk.mouseFlag, 0);
  EXPECT_EQ(env.tree.pageSize, 300);
  EXPECT_EQ(env.startup.homeDirectory, "C:");
  EXPECT_EQ(env.startup.configurationPath, "C:\\KORVIDAN.CNF");
}

TEST_F(StartUp, FiftyRowsOnlyWithTheSwitch) {
  startWith("/RS /50");
  EXPECT_EQ(pc.video().rows(), 50);
  EXPECT_TRUE(rowText(1).starts_with(kMainBar));
}

TEST_F(StartUp, WhatsNewFlagFollowsTheFile) {
  std::ofstream(home / "korvidan.new") << "news\r\n";
  startWith();
  EXPECT_TRUE(env.startup.whatsNew);
}

TEST_F(StartUp, FatalErrorClosesThePortAndTheCaptureWithoutSaving) {
  startWith();
  const std::string saved = readFile(configPath());
  // After the move into env the test has no handle on the sink, so the close is reported through a
  // flag of the test's own.
  struct Sink : terminal::CaptureSink {
    bool* closed;
    explicit Sink(bool* c) : closed(c) {}
    platform::dos::Status write(std::string_view) override { return {}; }
    platform::dos::Status close() override {
      *closed = true;
      return {};
    }
  };
  bool captureClosed = false;
  env.terminalState.captureFile = std::make_unique<Sink>(&captureClosed);
  // Changed in memory after the file was read into `saved`, so that an exit that wrote the
  // settings out would show in the last comparison.
  env.settings[150] = 77;
  // Queued beforehand, since trap throws instead of returning.
  user.type(" ");
  EXPECT_THROW(env.errors.trap(platform::dos::DosError::InternalError), EmergencyExit);
  EXPECT_FALSE(port.isOpen());
  EXPECT_TRUE(captureClosed);
  EXPECT_EQ(readFile(configPath()), saved);
}

TEST(StartUpDriveMap, LinesNotUnderstoodAreShownInOneMessage) {
  const std::filesystem::path home = freshHome();
  std::ofstream(home / "KORVIDAN.MAP") << "D: = \r\nCOM9 = /dev/null\r\n";
  platform::HeadlessPc pc;
  pc.scriptTimeout = 30.0;
  platform::serial::FakeSerialPort port;
  Environment env(pc, port, home.string());
  const IdleWorkflow workflow{env};
  User user(pc);
  std::vector<std::string> shown;
  user.when(user.showsAt(25, "KORVIDAN.MAP"), [&] { shown.push_back(pc.video().rowText(25)); }).type(" ");
  startUp(env, parseCommandLine("/RS"));
  std::filesystem::remove_all(home);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("KORVIDAN.MAP: lines 1, 2 not understood"), std::string::npos) << shown[0];
  EXPECT_TRUE(pc.scriptDone()) << "one key ended the message";
}

TEST_F(StartUp, DelayRateCountsAStoppedClockAsTheFastestLoop) {
  // A clock that does not move gives no elapsed time to divide by, so a fixed 40000 is expected
  // instead of a quotient.
  EXPECT_DOUBLE_EQ(measureDelayRate(pc), 40000.0);
}

TEST_F(StartUp, ProfileFileHookRunsBeforeThePortOpens) {
  workflow.onLoadProfileFile = [&] {
    EXPECT_FALSE(port.isOpen());
    env.strings.field(entry::kComm, 2) = "19200";
  };
  startWith();
  EXPECT_EQ(port.settings().speed, 19200);
}

}  // namespace
}  // namespace environment::testing
