// The real tty PC on a pseudo-terminal: ncurses decodes the keys from
// the terminfo entry of each terminal type, our layer maps them, and the
// terminal is restored on every way out.
#include "platform/tty_pc.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/dos/process_runner.h"
#include "pty_terminal.h"

namespace platform {
namespace {

using testing::PtyTerminal;

std::unique_ptr<Pc> makePc(PtyTerminal& pty, const char* type, bool ignoreMouse = false) {
  TtyOptions options;
  options.inputFd = options.outputFd = pty.slave();
  options.terminalType = type;
  options.ignoreMouse = ignoreMouse;
  return makeTtyPc(options);
}

// Types the bytes and polls until the keyboard model has a key or a held Alt.
void typeAndPoll(Pc& pc, PtyTerminal& pty, std::string_view typed) {
  pty.type(typed);
  pty.inputArrived();
  Keyboard& keyboard = pc.keyboard();
  for (int tries = 0; tries < 20 && !keyboard.waiting() && !keyboard.altHeld(); ++tries) {
    pc.pollInput();
    if (!keyboard.waiting() && !keyboard.altHeld()) pc.idle(20);
  }
}

// Types the bytes and reports what the keyboard model then holds: the
// bytes of the buffer, "alt" + the chord letter, or "menu".
std::string keyFor(Pc& pc, PtyTerminal& pty, std::string_view typed) {
  typeAndPoll(pc, pty, typed);
  Keyboard& keyboard = pc.keyboard();
  std::string seen;
  if (keyboard.altHeld()) {
    keyboard.clearAltFlag();
    seen = keyboard.waiting() ? "alt " : "menu";
  }
  while (keyboard.waiting()) {
    const int b = keyboard.readByte();
    seen += (b == 0 ? std::string("0+") : std::to_string(b) + " ");
  }
  return seen;
}

int openDescriptors() {
  int count = 0;
  if (DIR* dir = opendir("/proc/self/fd")) {
    while (readdir(dir) != nullptr) ++count;
    closedir(dir);
  }
  return count;
}

void (*handlerOf(int signal))(int) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  return action.sa_handler;
}

struct KeyCase {
  const char* type;
  const char* name;
  const char* bytes;
  const char* expected;
};

TEST(TtyPcOnPty, DecodesTheKeysOfEachTerminalType) {
  const KeyCase cases[] = {
      // xterm in keypad-transmit mode (ncurses sends smkx), and in normal mode.
      {"xterm", "Up", "\033OA", "0+72 "},
      {"xterm", "Up (normal mode)", "\033[A", "0+72 "},
      {"xterm", "Home", "\033OH", "0+71 "},
      {"xterm", "End", "\033OF", "0+79 "},
      {"xterm", "PgUp", "\033[5~", "0+73 "},
      {"xterm", "PgDn", "\033[6~", "0+81 "},
      {"xterm", "Ins", "\033[2~", "0+82 "},
      {"xterm", "Del", "\033[3~", "0+83 "},
      {"xterm", "F1", "\033OP", "0+59 "},
      {"xterm", "F9", "\033[20~", "menu"},
      {"xterm", "F10", "\033[21~", "menu"},
      {"xterm", "F11", "\033[23~", "0+133 "},
      {"xterm", "F12", "\033[24~", "0+134 "},
      {"xterm", "Shift+Tab", "\033[Z", "0+15 "},
      {"xterm", "Ctrl+Right", "\033[1;5C", "0+77 "},
      {"xterm", "Alt+F", "\033f", "alt 102 "},
      {"xterm", "Alt+X", "\033X", "alt 88 "},
      {"xterm", "Backspace", "\x7f", "8 "},
      {"xterm", "Enter", "\r", "13 "},
      {"xterm", "Tab", "\t", "9 "},
      {"xterm", "letter", "k", "107 "},
      // VT220: CSI cursor keys, editing keys as CSI n ~.
      {"vt220", "Up", "\033[A", "0+72 "},
      {"vt220", "Left", "\033[D", "0+75 "},
      {"vt220", "Find/Home", "\033[1~", "0+71 "},
      {"vt220", "Select/End", "\033[4~", "0+79 "},
      {"vt220", "F1 (PF1)", "\033OP", "0+59 "},
      {"vt220", "F10", "\033[21~", "menu"},
      {"vt220", "Alt+E", "\033e", "alt 101 "},
      // The Linux console.
      {"linux", "F1", "\033[[A", "0+59 "},
      {"linux", "F5", "\033[[E", "0+63 "},
      {"linux", "Home", "\033[1~", "0+71 "},
      {"linux", "End", "\033[4~", "0+79 "},
      {"linux", "Down", "\033[B", "0+80 "},
      {"linux", "F10", "\033[21~", "menu"},
      {"linux", "Alt+F", "\033f", "alt 102 "},
      {"linux", "Alt+F in meta mode", "\xe6", "alt 102 "},
      // tmux.
      {"tmux-256color", "Up", "\033OA", "0+72 "},
      {"tmux-256color", "Home", "\033[1~", "0+71 "},
      {"tmux-256color", "End", "\033[4~", "0+79 "},
      {"tmux-256color", "F1", "\033OP", "0+59 "},
      {"tmux-256color", "F10", "\033[21~", "menu"},
      {"tmux-256color", "Shift+Tab", "\033[Z", "0+15 "},
      {"tmux-256color", "Alt+F", "\033f", "alt 102 "},
  };
  PtyTerminal pty;
  pty.startReading();
  std::string current;
  std::unique_ptr<Pc> pc;
  for (const KeyCase& c : cases) {
    if (current != c.type) {
      pc.reset();
      pc = makePc(pty, c.type);
      current = c.type;
    }
    EXPECT_EQ(keyFor(*pc, pty, c.bytes), c.expected) << c.type << " " << c.name;
  }
}

TEST(TtyPcOnPty, LoneEscapeIsTheEscKey) {
  PtyTerminal pty;
  pty.startReading();
  auto pc = makePc(pty, "xterm");
  EXPECT_EQ(keyFor(*pc, pty, "\033"), "27 ");
}

// An idle plans its sleep around a held Alt and leaves letting it go to the
// program's next look, which then finds the key: had the idle let it go, the
// key would sit in the buffer through a sleep planned for no key.
TEST(TtyPcOnPty, IdleLeavesAHeldAltToTheProgramsNextLook) {
  PtyTerminal pty;
  pty.startReading();
  auto pc = makePc(pty, "xterm");
  double now = 100.0;
  pc->keyboard().setClock([&now] { return now; });
  typeAndPoll(*pc, pty, "\033f");
  ASSERT_TRUE(pc->keyboard().altHeld());
  now += 1.0;  // the hold runs out while the program is not looking
  pc->idle(0);
  EXPECT_EQ(pc->keyboard().altReleaseDue(), 100.0 + Keyboard::kAltHoldSeconds);
  EXPECT_TRUE(pc->keyWaiting());
  EXPECT_EQ(pc->readKey(), Key::extended(33));  // Alt+F
}

TEST(TtyPcOnPty, MouseReportsReachTheDriverInScreenCells) {
  PtyTerminal pty(30, 100);  // the screen is centred: cell (1,1) is terminal (3,11)
  pty.startReading();
  auto pc = makePc(pty, "tmux-256color");
  EXPECT_NE(pty.settledOutput().find("\033[?1002h\033[?1006h"), std::string::npos);
  pty.type("\033[<0;12;4M");  // SGR press at terminal column 12, row 4
  pty.inputArrived();
  std::uint16_t ax = 3, bx = 0, cx = 0, dx = 0;
  pc->mouseCall(ax, bx, cx, dx);
  EXPECT_EQ(bx, 1);
  EXPECT_EQ(cx, 8);       // screen column 2
  EXPECT_EQ(dx, 8);       // screen row 2
  pty.type("\033[M#,%");  // X10 release at terminal column 12, row 5
  pty.inputArrived();
  ax = 6, bx = 0;
  pc->mouseCall(ax, bx, cx, dx);
  EXPECT_EQ(bx, 1);
  EXPECT_EQ(dx, 16);
}

TEST(TtyPcOnPty, IgnoringTheMouseLeavesTrackingOff) {
  PtyTerminal pty;
  pty.startReading();
  auto pc = makePc(pty, "xterm", true);
  EXPECT_EQ(pty.settledOutput().find("\033[?1002h"), std::string::npos);
  EXPECT_FALSE(pc->mouse().present());
}

TEST(TtyPcOnPty, AdapterCodeFollowsColoursAndTheMonochromeSwitch) {
  PtyTerminal pty;
  pty.startReading();
  EXPECT_EQ(makePc(pty, "xterm")->adapterCode(), 4);
  EXPECT_EQ(makePc(pty, "vt220")->adapterCode(), 0);  // no colours
  TtyOptions mono;
  mono.inputFd = mono.outputFd = pty.slave();
  mono.terminalType = "xterm-256color";
  mono.monochrome = true;
  EXPECT_EQ(makeTtyPc(mono)->adapterCode(), 0);
}

TEST(TtyPcOnPty, OneChangedCellSendsFewBytes) {
  setenv("LC_ALL", "C.UTF-8", 1);
  PtyTerminal pty;
  pty.startReading();
  auto pc = makePc(pty, "xterm-256color");
  unsetenv("LC_ALL");
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col)
      pc->video().put(row, col, static_cast<std::uint8_t>('A' + col % 26), 0x17);
  }
  pc->flush();
  const std::string full = pty.settledOutput();
  EXPECT_GT(full.size(), 2000u);
  pc->video().put(10, 40, 0xC9, 0x1E);
  pc->flush();
  const std::string one = pty.settledOutput();
  EXPECT_GT(one.size(), 0u);
  // Cursor move, colours, the glyph, and ncurses' reset of the attributes.
  EXPECT_LT(one.size(), 64u) << one;
  EXPECT_NE(one.find("\xe2\x95\x94"), std::string::npos);  // ╔
  pc->flush();
  EXPECT_EQ(pty.settledOutput(), "");  // nothing changed, nothing sent
}

TEST(TtyPcOnPty, WakeEndsAnIdleAtOnce) {
  PtyTerminal pty;
  pty.startReading();
  auto pc = makePc(pty, "xterm");
  std::thread waker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    pc->wake();
  });
  const auto start = std::chrono::steady_clock::now();
  pc->idle(20000);
  const auto waited = std::chrono::steady_clock::now() - start;
  waker.join();
  EXPECT_LT(waited, std::chrono::seconds(10));  // ended by wake(), not by the 20 s time-out
}

TEST(TtyPcOnPty, ResizeMovesTheScreenAndResumeRedrawsIt) {
  PtyTerminal pty;
  pty.startReading();
  auto pc = makePc(pty, "xterm");
  for (int col = 1; col <= 80; ++col) pc->video().put(5, col, 'x', 0x07);
  pc->flush();
  pty.settledOutput();
  pty.resize(30, 100);
  raise(SIGWINCH);  // the pty is not our controlling terminal: send it ourselves
  pc->idle(1000);
  pc->pollInput();
  pty.type("\033[<0;11;3M");  // terminal (3, 11) is now screen (1, 1)
  pty.inputArrived();
  std::uint16_t ax = 3, bx = 0, cx = 99, dx = 99;
  pc->mouseCall(ax, bx, cx, dx);
  EXPECT_EQ(bx, 1);
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(dx, 0);

  pc->suspend();
  const std::string handedOver = pty.settledOutput();
  EXPECT_NE(handedOver.find("\033[?1006l\033[?1002l"), std::string::npos);
  pc->resume();
  const std::string back = pty.settledOutput();
  EXPECT_NE(back.find("\033[?1002h"), std::string::npos);
  // Cleared and drawn again from video memory: the outside program may have left anything.
  EXPECT_NE(back.find("\033[H\033[2J"), std::string::npos);
  EXPECT_NE(back.find(std::string(80, 'x')), std::string::npos);
}

// A terminal window of 80 x 24 (most terminals' default): it is asked for
// 80 x 25 (tmux and others ignore that), and while the notice shows, keys
// and clicks are dropped; once the window is large enough they act again.
TEST(TtyPcOnPty, ATooSmallWindowIsAskedToGrowAndItsKeysAreDropped) {
  PtyTerminal pty(24, 80);
  pty.startReading();
  auto pc = makePc(pty, "xterm");
  pc->flush();
  const std::string first = pty.settledOutput();
  EXPECT_NE(first.find("\033[8;25;80t"), std::string::npos);
  EXPECT_NE(first.find("The terminal is too small."), std::string::npos);
  EXPECT_EQ(keyFor(*pc, pty, "x"), "");
  EXPECT_EQ(keyFor(*pc, pty, "\033f"), "") << "no Alt chord either";
  pty.type("\033[<0;3;1M\033[<0;3;1m");
  pty.inputArrived();
  pc->pollInput();
  std::uint16_t ax = 5, bx = 0, cx = 0, dx = 0;  // presses of the left button
  pc->mouseCall(ax, bx, cx, dx);
  EXPECT_EQ(bx, 0) << "no click";

  pty.resize(25, 80);
  raise(SIGWINCH);
  pc->idle(1000);
  pc->pollInput();
  EXPECT_EQ(pty.settledOutput().find("\033[8;"), std::string::npos) << "asked only once";
  EXPECT_EQ(keyFor(*pc, pty, "x"), "120 ");
}

// Ctrl+C under the notice ends the program as an interrupt does, the
// terminal put back.
TEST(TtyPcOnPty, CtrlCUnderTheNoticeQuits) {
  PtyTerminal pty(24, 80);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto pc = makePc(pty, "xterm");
    for (int polls = 0; polls < 500; ++polls) {
      pc->pollInput();
      pc->idle(20);
    }
    std::_Exit(0);
  }
  pty.startReading();
  pty.settledOutput();
  pty.type("\x03");
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << "status " << status;
  EXPECT_NE(pty.settledOutput().find("\033[?1049l"), std::string::npos) << "left the alternate screen";
}

// An outside program run twenty times in a row (the terminal lent, the
// program run on it, the terminal taken back) leaves the terminal as a
// fresh start has it: a quiet terminal costs nothing per poll, a lone ESC is
// the Esc key, Ctrl+C is a key, and no handler, descriptor or timer piles up.
TEST(TtyPcOnPty, TwentyOutsideProgramsLeaveTheTerminalAsAtAFreshStart) {
  PtyTerminal pty;
  pty.startReading();
  auto pc = makePc(pty, "tmux-256color");
  for (int col = 1; col <= 80; ++col) pc->video().put(5, col, 'x', 0x07);
  pc->flush();
  pty.settledOutput();
  const int descriptors = openDescriptors();
  const int signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGWINCH};
  void (*handlers[std::size(signals)])(int);
  for (std::size_t k = 0; k < std::size(signals); ++k) handlers[k] = handlerOf(signals[k]);

  for (int run = 0; run < 20; ++run) {
    pc->suspend();
    dos::ProgramRun program{"/bin/true", {}, {}, "/", pty.slave(), pty.slave(), pty.slave()};
    ASSERT_EQ(dos::runProgram(program).value(), 0);
    pc->resume();
  }
  for (int round = 0; round < 2; ++round) {
    for (int poll = 0; poll < 10; ++poll) {
      pc->pollInput();
      pc->idle(0);
    }
    const std::string sent = pty.settledOutput();
    if (round == 0) {
      EXPECT_NE(sent.find(std::string(80, 'x')), std::string::npos) << "repainted once back";
    } else if (round == 1) {
      EXPECT_EQ(sent, "") << "a quiet terminal is repainted on every poll";
    }
  }
  EXPECT_EQ(keyFor(*pc, pty, "\033"), "27 ");
  EXPECT_EQ(keyFor(*pc, pty, "\x03"), "3 ");
  EXPECT_EQ(keyFor(*pc, pty, "\x1c"), "28 ");
  EXPECT_EQ(keyFor(*pc, pty, "\033f"), "alt 102 ");
  EXPECT_EQ(openDescriptors(), descriptors);
  for (std::size_t k = 0; k < std::size(signals); ++k) {
    EXPECT_EQ(handlerOf(signals[k]), handlers[k]) << "signal " << signals[k];
    EXPECT_NE(handlers[k], SIG_IGN) << "signal " << signals[k];
  }
}

// The cursor is made visible through ncurses first (tmux's and screen's
// "very visible" form alone never shows a hidden cursor), then shaped.
TEST(TtyPcOnPty, TheCursorIsShownBeforeItsShapeIsChosen) {
  struct CursorCase {
    const char* type;
    CursorShape shape;
    const char* visible;
    const char* shaped;
  };
  const CursorCase cases[] = {
      {"tmux-256color", CursorShape::Block, "\033[34h\033[?25h", "\033[1 q"},
      {"tmux-256color", CursorShape::Underline, "\033[34h\033[?25h", "\033[3 q"},
      {"xterm", CursorShape::Block, "\033[?12l\033[?25h", "\033[1 q"},
      {"screen", CursorShape::Block, "\033[34h\033[?25h", "\033[34l"},  // no DECSCUSR entry: cvvis
      {"linux", CursorShape::Block, "\033[?25h\033[?0c", "\033[?25h\033[?8c"},
  };
  PtyTerminal pty;
  pty.startReading();
  for (const CursorCase& c : cases) {
    auto pc = makePc(pty, c.type);
    pc->video().setCursorVisible(false);
    pc->flush();
    pty.settledOutput();
    pc->video().setCursor(5, 5);
    pc->video().setCursorShape(c.shape);
    pc->video().setCursorVisible(true);
    pc->flush();
    const std::string out = pty.settledOutput();
    const std::size_t visible = out.find(c.visible);
    ASSERT_NE(visible, std::string::npos) << c.type;
    EXPECT_NE(out.find(c.shaped, visible + 1), std::string::npos) << c.type;
  }
}

// Each way out of a program that holds the terminal; the pty's modes must be
// back as they were and the exit status the usual one.
TEST(TtyPcOnPty, RestoresTheTerminalOnEveryWayOut) {
  struct Exit {
    const char* name;
    void (*end)();
    int signal;  // 0: exits with status 3 (or 0 for a normal end)
    int status;
  };
  const Exit exits[] = {
      {"normal end", [] {}, 0, 0},
      {"std::exit", [] { std::exit(3); }, 0, 3},
      {"SIGINT", [] { raise(SIGINT); }, SIGINT, 0},
      {"SIGTERM", [] { raise(SIGTERM); }, SIGTERM, 0},
      {"SIGHUP", [] { raise(SIGHUP); }, SIGHUP, 0},
      {"std::terminate", [] { std::terminate(); }, SIGABRT, 0},
      {"emergency restore",
       [] {
         emergencyRestoreTty();
         std::_Exit(4);
       },
       0, 4},
  };
  for (const Exit& way : exits) {
    PtyTerminal pty;
    termios before{};
    tcgetattr(pty.slave(), &before);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      {
        auto pc = makePc(pty, "xterm");
        pc->flush();
        way.end();
      }
      std::_Exit(0);
    }
    pty.startReading();
    int status = 0;
    waitpid(child, &status, 0);
    const std::string output = pty.settledOutput();
    termios after{};
    tcgetattr(pty.slave(), &after);
    if (way.signal) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == way.signal) << way.name << " status " << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == way.status) << way.name << " status " << status;
    }
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO | ISIG), before.c_lflag & (ICANON | ECHO | ISIG)) << way.name;
    EXPECT_EQ(after.c_iflag & (ICRNL | IXON), before.c_iflag & (ICRNL | IXON)) << way.name;
    EXPECT_NE(output.find("\033[?1006l\033[?1002l"), std::string::npos) << way.name;
    EXPECT_NE(output.find("\033[?1049l"), std::string::npos) << way.name << ": left the alternate screen";
    EXPECT_NE(output.find("\033[2 q"), std::string::npos) << way.name << ": the cursor shape given back";
  }
}

}  // namespace
}  // namespace platform
