// An environment on a headless PC and a fake serial port, in a fresh home
// directory holding the delivered KORVIDAN.CNF; removed afterwards.
//
// The emergency exit throws EmergencyExit instead of ending the test
// program, after the message was shown and the key wait answered.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "environment/environment.h"
#include "environment/start_up.h"
#include "platform/headless_pc.h"
#include "platform/serial/fake_serial_port.h"

namespace environment::testing {

struct EmergencyExit {};

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path freshHome() {
  std::random_device random;
  const auto dir = std::filesystem::temp_directory_path() / ("korv-env-" + std::to_string(random()));
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::filesystem::path(DATA_DIR) / "KORVIDAN.CNF", dir / "KORVIDAN.CNF");
  return dir;
}

// The workflow as the tests start it: it runs no tool, editor or shell and
// notes what it was asked, "what item" or "what path" as the command has
// it; the emergency exit throws EmergencyExit unless a test puts in its own.
class IdleWorkflow : public WorkflowCommands {
 public:
  explicit IdleWorkflow(Environment& env) : env_(env) { env.workflow = this; }
  IdleWorkflow(const IdleWorkflow&) = delete;
  IdleWorkflow& operator=(const IdleWorkflow&) = delete;
  ~IdleWorkflow() {
    if (env_.workflow == this) env_.workflow = nullptr;
  }

  std::vector<std::string> asked;
  std::function<void()> onLoadProfileFile = [] {};
  std::function<void()> onEmergencyExit = [] { throw EmergencyExit{}; };

  void loadProfileFile() override {
    note("loadProfileFile");
    onLoadProfileFile();
  }
  bool saveProfileFile() override {
    note("saveProfileFile");
    return true;
  }
  void readHandOff() override { note("readHandOff"); }
  void createNewSource() override { note("createNewSource"); }
  void assemble() override { note("assemble"); }
  void dosPrompt() override { note("dosPrompt"); }
  void edit(int item) override { note("edit " + std::to_string(item)); }
  void editFile(const std::string& dosPath) override { note("editFile " + dosPath); }
  void editUtilities() override { note("editUtilities"); }
  void runUtility(int item) override { note("runUtility " + std::to_string(item)); }
  void cpuMcu(int item) override { note("cpuMcu " + std::to_string(item)); }
  void beforeEmergencyExit() override { onEmergencyExit(); }

  bool wasAsked(const std::string& what) const {
    for (const std::string& one : asked)
      if (one == what) return true;
    return false;
  }

 private:
  void note(std::string what) { asked.push_back(std::move(what)); }
  Environment& env_;
};

// A user at the keyboard: each stage waits until the screen shows what the
// user would wait for, then acts. Only the script's own steps drive the
// headless PC, so a stage never overtakes the program; once all stages are
// done the PC runs out of script and a program still waiting fails the test.
class User {
 public:
  explicit User(platform::HeadlessPc& pc) : pc_(pc) {}

  using Ready = std::function<bool()>;
  User& when(Ready ready, std::function<void()> action) {
    stages_.push_back({std::move(ready), std::move(action)});
    if (stages_.size() == 1) schedule();
    return *this;
  }
  User& then(std::function<void()> action) {
    return when([] { return true; }, std::move(action));
  }

  // --- what the user waits for ---
  Ready shows(std::string text) {
    return [this, text] { return pc_.video().text().find(text) != std::string::npos; };
  }
  Ready showsAt(int row, std::string text) {
    return [this, row, text] { return pc_.video().rowText(row).find(text) != std::string::npos; };
  }
  // A pull-down box hangs from the bar (its top-left corner on row 2).
  Ready menuOpen() {
    return [this] {
      for (int col = 1; col <= 80; ++col) {
        if (pc_.video().at(2, col).ch == 0xDA) return true;
      }
      return false;
    };
  }
  Ready after(double seconds) {
    auto until = std::make_shared<double>(-1);
    return [this, until, seconds] {
      if (*until < 0) *until = pc_.secondsSinceMidnight() + seconds;
      return pc_.secondsSinceMidnight() >= *until;
    };
  }

  // --- what the user does ---
  User& type(std::string_view keys, Ready ready = nullptr) {
    std::string k(keys);
    return when(ready ? ready : [] { return true; }, [this, k] {
      for (char c : k) pc_.keyboard().pushAscii(static_cast<std::uint8_t>(c));
    });
  }
  // Alt and a letter, once no pull-down is open any more.
  User& alt(char title) {
    auto open = menuOpen();
    return when([open] { return !open(); },
                [this, title] { pc_.keyboard().pushAltChord(static_cast<std::uint8_t>(title)); });
  }
  // Alt and a title's hot letter, then an item's hot letter once the menu shows.
  User& choose(char title, char item) {
    alt(title);
    return type(std::string(1, item), menuOpen());
  }
  User& exit() { return choose('f', 'x'); }

 private:
  struct Stage {
    Ready ready;
    std::function<void()> action;
  };
  void schedule() {
    pc_.step([this](platform::HeadlessPc&) { tick(); });
  }
  // A stage that waits longer than this for its screen fails the test, as
  // an exhausted script does, instead of waiting for ever.
  static constexpr double kStageTimeout = 120.0;

  void tick() {
    if (stages_.empty()) return;
    const double now = pc_.secondsSinceMidnight();
    if (waitingSince_ < 0) waitingSince_ = now;
    if (stages_.front().ready()) {
      Stage stage = std::move(stages_.front());
      stages_.pop_front();
      waitingSince_ = -1;
      stage.action();
    } else if (now - waitingSince_ > kStageTimeout) {
      stages_.clear();
      throw platform::ScriptExhausted();
    }
    if (!stages_.empty()) schedule();
  }

  platform::HeadlessPc& pc_;
  std::deque<Stage> stages_;
  double waitingSince_ = -1;
};

struct EnvironmentFixture : ::testing::Test {
  std::filesystem::path home = freshHome();
  platform::HeadlessPc pc{25};
  platform::serial::FakeSerialPort port;
  Environment env{pc, port, home.string()};
  IdleWorkflow workflow{env};
  User user{pc};

  EnvironmentFixture() { pc.scriptTimeout = 30.0; }
  ~EnvironmentFixture() override {
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }

  std::filesystem::path configPath() const { return home / "KORVIDAN.CNF"; }
  std::string rowText(int row) { return pc.video().rowText(row); }

  // Start-up with /RS (no About box) unless told otherwise.
  void startWith(std::string_view commandLine = "/RS") { startUp(env, parseCommandLine(commandLine)); }
};

}  // namespace environment::testing
