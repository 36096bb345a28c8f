// No dead ends: from every modal screen of the environment, an Alt chord,
// F10 and F9 followed by the screen's own way out lead back to the
// terminal, with and without a mouse; and a seeded run of random keys and
// mouse reports never leaves the program deaf or busy.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "environment/main_loop.h"
#include "environment/workflow_link.h"
#include "environment_fixture.h"
#include "platform/keyboard.h"
#include "terminal_like_pc.h"

namespace environment::testing {
namespace {

namespace key = platform::key;
using Input = TerminalLikePc::Input;

Input keyIn(std::uint8_t code) {
  return [code](TerminalLikePc& pc) { pc.keyboard().pushAscii(code); };
}
Input scanIn(std::uint8_t scan) {
  return [scan](TerminalLikePc& pc) { pc.keyboard().pushExtended(scan); };
}
Input altIn(char letter) {
  return [letter](TerminalLikePc& pc) { pc.keyboard().pushAltChord(static_cast<std::uint8_t>(letter)); };
}
// F10 and F9: the terminal layer turns both into the menu-bar request.
Input menuKeyIn() {
  return [](TerminalLikePc& pc) { pc.keyboard().requestMenuBar(); };
}
Input clickIn(int row, int col, int button) {
  return [=](TerminalLikePc& pc) {
    pc.mouse().buttonEvent(button, true, row, col);
    pc.mouse().buttonEvent(button, false, row, col);
  };
}

// The program's own workflow, whose emergency exit ends the session as a
// fault instead of ending the test program.
class WatchedLink : public WorkflowLink {
 public:
  using WorkflowLink::WorkflowLink;
  void beforeEmergencyExit() override { throw ProgramFault("the program took the emergency exit"); }
};

// The program and a user who sends the next input once the program has
// settled: the last input taken in and nothing left for it to read.
class Session {
 public:
  // With `workflow` the development workflow is the program's own, for
  // screens of its that run no outside program; else it does nothing.
  explicit Session(bool mouse, std::string_view commandLine, bool workflow = false) : pc_(mouse) {
#ifdef HELP_DIR
    for (const char* name : {"KORVIDAN.HLC", "KORVIDAN.IDX"})
      std::filesystem::copy_file(std::filesystem::path(HELP_DIR) / name, home_ / name);
#endif
    std::ofstream(home_ / "DEMO.S19") << "S1130000000102030405060708090A0B0C0D0E0FE4\nS9030000FC\n";
    env_ = std::make_unique<Environment>(pc_, port_, home_.string());
    idle_ = std::make_unique<IdleWorkflow>(*env_);
    idle_->onEmergencyExit = [] { throw ProgramFault("the program took the emergency exit"); };
    if (workflow) link_ = std::make_unique<WatchedLink>(*env_, std::vector<std::string>{});
    pc_.onIdle = [this] { userTurn(); };
    startUp(*env_, parseCommandLine(commandLine));
  }
  ~Session() {
    link_.reset();
    idle_.reset();
    env_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
  }

  TerminalLikePc& pc() { return pc_; }
  platform::serial::FakeSerialPort& port() { return port_; }

  // The next input, sent once the program has settled.
  void then(Input input) { steps_.push_back({std::move(input), nullptr, true}); }
  // The next input, sent as soon as the last one was taken in.
  void rush(Input input) { steps_.push_back({std::move(input), nullptr, false}); }
  // Something to look at once the program has settled, no input.
  void look(std::function<void()> check) { steps_.push_back({nullptr, std::move(check), true}); }
  // The steps not taken when the program ended.
  std::size_t stepsLeft() const { return steps_.size(); }

  // Runs the main loop until the program ends; false when it never did.
  bool runToTheEnd() {
    try {
      runMainLoop(*env_);
      return true;
    } catch (const ProgramFault& fault) {
      failure_ = fault.what();
    }
    return false;
  }
  const std::string& failure() const { return failure_; }
  bool allStepsTaken() const { return steps_.empty(); }

  // Settled: everything sent was taken in, no Alt is held, and the screen
  // has stood still for a while (a chosen item's flash is over). Keys may
  // still wait in the buffer: the COMM and colour bars read none until the
  // bar is asked for.
  bool settled() { return !pc_.inputOnItsWay() && !pc_.keyboard().altHeld() && stillIdles_ >= kSettleIdles; }
  std::string screen() { return pc_.video().text(); }

 private:
  struct Step {
    Input input;
    std::function<void()> check;
    bool settle;
  };
  static constexpr int kSettleIdles = 10;
  // A step that finds the program unsettled for this long of its own time
  // means it no longer reads what it is sent.
  static constexpr double kStepTimeout = 60.0;

  void userTurn() {
    std::string shown = screen();
    stillIdles_ = shown == lastScreen_ ? stillIdles_ + 1 : 0;
    lastScreen_ = std::move(shown);
    const double now = pc_.secondsSinceMidnight();
    if (steps_.empty()) {
      if (waitingSince_ < 0) waitingSince_ = now;
      if (now - waitingSince_ > kStepTimeout) throw ProgramFault("the program did not end after File > Exit");
      return;
    }
    const bool ready = steps_.front().settle ? settled() : !pc_.inputOnItsWay();
    if (!ready) {
      if (waitingSince_ < 0) waitingSince_ = now;
      if (now - waitingSince_ > kStepTimeout)
        throw ProgramFault("unresponsive: it did not settle after an input");
      return;
    }
    waitingSince_ = -1;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.check) step.check();
    if (step.input) {
      pc_.send(std::move(step.input));
      stillIdles_ = 0;
    }
  }

  std::filesystem::path home_ = freshHome();
  TerminalLikePc pc_;
  platform::serial::FakeSerialPort port_;
  std::unique_ptr<Environment> env_;
  std::unique_ptr<IdleWorkflow> idle_;
  std::unique_ptr<WatchedLink> link_;
  std::deque<Step> steps_;
  std::string lastScreen_;
  int stillIdles_ = 0;
  double waitingSince_ = -1;
  std::string failure_;
};

// What the terminal area shows: rows 2 to 24 (the bar's clock and the
// status line's summary change on their own).
std::string terminalRows(const platform::VideoMemory& video) {
  std::string rows;
  for (int r = 2; r <= 24; ++r) rows += video.rowText(r) + "\n";
  return rows;
}

struct Screen {
  const char* name;
  std::vector<Input> opening;
  std::vector<Input> wayOut;
  bool workflow = false;  // a screen of the development workflow
};

std::vector<Input> choose(char title, char item) {
  return {altIn(title), keyIn(static_cast<std::uint8_t>(item))};
}
std::vector<Input> then(std::vector<Input> first, std::vector<Input> more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

const std::vector<Input> kEscape = {keyIn(key::kEscape)};
// Where Esc never leaves: Esc closes the open list, Main-Menu leaves.
const std::vector<Input> kMainMenu = {keyIn(key::kEscape), altIn('m')};

std::vector<Screen> modalScreens() {
  std::vector<Screen> screens;
  for (char title : std::string("feutopch")) screens.push_back({"menu", {altIn(title)}, kEscape});
  screens.push_back({"file selector (Upload Other File)", choose('f', 'o'), kEscape});
  screens.push_back({"the upload", choose('f', 'u'), kEscape});
  screens.push_back({"capture file dialog", choose('f', 'c'), kEscape});
  screens.push_back({"upload options", choose('f', 'f'), kEscape});
  screens.push_back({"COMM settings bar", choose('t', 's'), kMainMenu});
  screens.push_back({"COMM bar with a list open", then(choose('t', 's'), {altIn('p')}), kMainMenu});
  screens.push_back({"add linefeeds choice box", choose('t', 'a'), kEscape});
  screens.push_back({"screen attributes bar", choose('o', 'a'), kMainMenu});
  screens.push_back({"screen attributes with a list open", then(choose('o', 'a'), {altIn('f')}), kMainMenu});
  for (char item : std::string("asoc")) screens.push_back({"path selector", choose('p', item), kEscape});
  for (char item : std::string("fu")) screens.push_back({"filter field", choose('p', item), kEscape});
#ifdef HELP_DIR
  screens.push_back({"help index", choose('h', 'h'), kEscape});
  screens.push_back({"help page", then(choose('h', 'h'), {keyIn(key::kEnter)}), kEscape});
#endif
  screens.push_back({"what's new message", choose('h', 'w'), kEscape});
  screens.push_back({"about box", choose('h', 'a'), kEscape});
  // The workflow's own screens that run no outside program.
  // Leaving either selector asks once more: "No Files Tagged!", the editor's run mode.
  screens.push_back(
      {"source file selector", choose('f', 's'), {keyIn(key::kEscape), keyIn(key::kEscape)}, true});
  // The editor is first chosen as a FILE or a PROGRAM; Esc there takes the
  // highlighted FILE, so the file selector and then the run mode follow.
  screens.push_back({"editor selector",
                     choose('e', 'e'),
                     {keyIn(key::kEscape), keyIn(key::kEscape), keyIn(key::kEscape)},
                     true});
  // The menu editors leave by their EXIT button.
  screens.push_back({"utility menu editor", choose('u', 'e'), {keyIn('x')}, true});
  screens.push_back({"CPU/MCU menu editor", choose('c', 'e'), {keyIn('x')}, true});
  return screens;
}

struct DeadEndCase {
  bool mouse;
  std::size_t screen;
};

void PrintTo(const DeadEndCase& c, std::ostream* out) {
  *out << modalScreens()[c.screen].name << (c.mouse ? " with a mouse" : " with /IM");
}

class NoDeadEnds : public ::testing::TestWithParam<DeadEndCase> {};

TEST_P(NoDeadEnds, ChordF10AndF9ThenTheWayOutLeadBackToTheTerminal) {
  const DeadEndCase c = GetParam();
  const Screen screen = modalScreens()[c.screen];
  Session s(c.mouse, c.mouse ? "/RS" : "/RS /IM", screen.workflow);
  std::string atStart, opened, back;
  s.look([&] { atStart = terminalRows(s.pc().video()); });
  for (const Input& in : screen.opening) s.then(in);
  s.look([&] { opened = s.screen(); });
  for (const Input& in : {altIn('e'), menuKeyIn(), menuKeyIn()}) s.then(in);
  for (const Input& in : screen.wayOut) s.then(in);
  // The terminal again: its rows as they were, and a typed key reaches the board.
  s.look([&] { back = terminalRows(s.pc().video()); });
  s.then(keyIn('Z'));
  std::size_t sentBeforeExit = 0;
  s.look([&] { sentBeforeExit = s.port().sent().find('Z'); });
  for (const Input& in : choose('f', 'x')) s.then(in);

  ASSERT_TRUE(s.runToTheEnd()) << screen.name << ": " << s.failure() << "\n" << s.screen();
  EXPECT_TRUE(s.allStepsTaken());
  EXPECT_NE(opened.substr(0, 80 * 25), std::string()) << screen.name;
  EXPECT_EQ(back, atStart) << screen.name << "\nopened:\n" << opened;
  EXPECT_NE(sentBeforeExit, std::string::npos) << screen.name << ": the typed key never reached the board";
  EXPECT_LT(s.pc().mostPollsBetweenIdles(), TerminalLikePc::kBusyPolls);
}

std::vector<DeadEndCase> allDeadEndCases() {
  std::vector<DeadEndCase> cases;
  for (bool mouse : {true, false})
    for (std::size_t i = 0; i < modalScreens().size(); ++i) cases.push_back({mouse, i});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, NoDeadEnds, ::testing::ValuesIn(allDeadEndCases()),
                         [](const ::testing::TestParamInfo<DeadEndCase>& testInfo) {
                           return std::string(testInfo.param.mouse ? "Mouse" : "NoMouse") + "_" +
                                  std::to_string(testInfo.param.screen);
                         });

// The monkey: random keys, chords and mouse reports, drawn from a seed.
Input randomInput(std::mt19937& random, bool mouse) {
  static constexpr std::uint8_t kScans[] = {key::kUp,   key::kDown, key::kLeft, key::kRight,
                                            key::kHome, key::kEnd,  key::kPgUp, key::kPgDn,
                                            key::kIns,  key::kDel,  key::kF1,   key::kShiftTab};
  static constexpr std::uint8_t kKeys[] = {key::kEnter, key::kEscape, key::kTab, key::kBackspace,
                                           key::kSpace};
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int kind = pick(mouse ? 20 : 16);
  if (kind < 6) return keyIn(static_cast<std::uint8_t>('a' + pick(26)));
  if (kind < 9) return keyIn(kKeys[pick(5)]);
  if (kind < 12) return scanIn(kScans[pick(12)]);
  if (kind < 14) return altIn(static_cast<char>('a' + pick(26)));
  if (kind < 15) return menuKeyIn();
  if (kind < 16) return keyIn(static_cast<std::uint8_t>('0' + pick(10)));
  const int button = pick(4) == 0 ? 1 : 0;
  return clickIn(1 + pick(25), 1 + pick(80), button);
}

// From wherever the monkey left it, each screen's way out in turn: Esc,
// Main-Menu for the COMM and colour bars, DONE for a help page.
void recover(Session& s) {
  for (int round = 0; round < 8; ++round) {
    s.then(keyIn(key::kEscape));
    s.then(altIn('m'));
    s.then(keyIn('d'));
  }
  s.then(keyIn(key::kEscape));
}

unsigned seedFromEnvironment(unsigned fallback) {
  const char* text = std::getenv("KORV_MONKEY_SEED");
  return text != nullptr ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

TEST(Monkey, RandomInputNeverLeavesTheProgramDeafOrBusy) {
  constexpr int kInputs = 2000;
  constexpr int kStarts = 50;
  for (unsigned defaultSeed : {1u, 2u, 3u}) {
    for (bool mouse : {true, false}) {
      const unsigned seed = seedFromEnvironment(defaultSeed);
      SCOPED_TRACE("KORV_MONKEY_SEED=" + std::to_string(seed) + (mouse ? " with a mouse" : " with /IM"));
      std::mt19937 random(seed);
      std::vector<Input> inputs;
      for (int n = 0; n < kInputs; ++n) inputs.push_back(randomInput(random, mouse));

      // The monkey may well choose File > Exit: the next start takes the rest.
      // The last start takes none of them, so that however often the monkey
      // leaves, the recovery and the probe still run.
      std::size_t next = 0;
      for (int starts = 0; starts < kStarts; ++starts) {
        const bool last = starts + 1 == kStarts;
        const std::size_t monkeyEnd = last ? next : inputs.size();
        Session s(mouse, mouse ? "/RS" : "/RS /IM");
        for (std::size_t n = next; n < monkeyEnd; ++n) {
          // Now and then the monkey waits for the screen to settle, so the
          // screens its keys open are really reached.
          if (n % 3 == 0) {
            s.then(inputs[n]);
          } else {
            s.rush(inputs[n]);
          }
        }
        recover(s);
        std::size_t sentBefore = 0;
        std::size_t probe = std::string::npos;
        s.look([&] { sentBefore = s.port().sent().size(); });
        s.then(keyIn('Z'));
        s.look([&] { probe = s.port().sent().find('Z', sentBefore); });
        for (const Input& in : choose('f', 'x')) s.then(in);
        const std::size_t after = s.stepsLeft() - (monkeyEnd - next);  // recovery, probe and exit
        ASSERT_TRUE(s.runToTheEnd()) << s.failure() << "\n" << s.screen();
        EXPECT_LT(s.pc().mostPollsBetweenIdles(), TerminalLikePc::kBusyPolls);
        // Ended by the monkey, its last input included: the next start
        // goes on from there (with none left, straight to the probe).
        if (!last && s.stepsLeft() >= after) {
          next = monkeyEnd - (s.stepsLeft() - after);
          continue;
        }
        EXPECT_TRUE(s.allStepsTaken()) << "the program ended before the user chose File > Exit";
        EXPECT_NE(probe, std::string::npos) << "back at the terminal, a typed key never reached the board\n"
                                            << s.screen();
        break;
      }
      if (std::getenv("KORV_MONKEY_SEED") != nullptr) return;
    }
  }
}

}  // namespace
}  // namespace environment::testing
