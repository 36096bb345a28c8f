// What ships beside the configuration: korvidane-setup's choice of an
// editor that exists, and boardgo, the program of the board-run utility.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "tests/dos/temp_tree.h"

namespace {

using testing_support::TempTree;

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

// The shell's exit status of `command`.
int run(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool onPath(const std::string& name) { return run("command -v " + name + " >/dev/null 2>&1") == 0; }

TEST(DeliveredTools, SetupChoosesAnEditorThatExists) {
#ifndef KORV_SETUP_PATH
  GTEST_SKIP() << "korvidane-setup is not built";
#else
  // What the setup falls back on is whatever this machine has.
  const std::string fallback = onPath("nano") ? "NANO.EXE" : onPath("vi") ? "VI.EXE" : "NANO.EXE";
  const struct {
    const char* visual;
    const char* editor;
    std::string expected;
  } cases[] = {
      {"korvvisual -f", "korveditor", "KORVVISUAL.EXE"},
      {"/nowhere/korvmissing", "korveditor", "KORVEDITOR.EXE"},
      {"", "/some/dir/korveditor --wait", "KORVEDITOR.EXE"},
      {"korvmissing", "korvmissing2", fallback},
  };
  for (const auto& c : cases) {
    TempTree t;
    t.program("tools/korvvisual", "#!/bin/sh\n");
    t.program("tools/korveditor", "#!/bin/sh\n");
    const std::string command = "VISUAL=" + shellQuoted(c.visual) + " EDITOR=" + shellQuoted(c.editor) +
                                " PATH=" + shellQuoted(t / "tools") + ":\"$PATH\" " + KORV_SETUP_PATH +
                                " --com1 /dev/null " + shellQuoted(t / "home") + " >/dev/null 2>&1";
    ASSERT_EQ(run(command), 0) << command;
    const std::string config = t.read("home/KORVIDAN.CNF");
    EXPECT_NE(config.find("\r\n\"\"\"" + c.expected + "\"\"\""), std::string::npos)
        << "VISUAL=" << c.visual << " EDITOR=" << c.editor;
    EXPECT_TRUE(t.exists("home/BIN/boardgo"));
  }
#endif
}

TEST(DeliveredTools, SetupDeliversThe68hc11ProfilesFileOnceAndKeepsItAfterwards) {
#ifndef KORV_SETUP_PATH
  GTEST_SKIP() << "korvidane-setup is not built";
#else
  TempTree t;
  const std::string setup = std::string(KORV_SETUP_PATH) + " --com1 /dev/null " + shellQuoted(t / "home");
  ASSERT_EQ(run(setup + " >/dev/null 2>&1"), 0);
  EXPECT_NE(t.read("home/KORVIDAN.U03").find("\"DEMO11.ASM\""), std::string::npos);
  EXPECT_TRUE(t.exists("home/DEMO11.ASM"));
  t.file("home/KORVIDAN.U03", "the user's own 68HC11 context");
  ASSERT_EQ(run(setup + " --force >/dev/null 2>&1"), 0);
  EXPECT_EQ(t.read("home/KORVIDAN.U03"), "the user's own 68HC11 context")
      << "even --force keeps a profile file";
#endif
}

// boardgo against a pseudo-terminal whose master end is the board.
class Boardgo : public ::testing::Test {
 protected:
  Boardgo() {
    int slave = -1;
    EXPECT_EQ(openpty(&board_, &slave, nullptr, nullptr, nullptr), 0);
    device_ = ttyname(slave);
    close(slave);
    home_.program("BIN/boardgo", readHostFile(KORV_BOARDGO_PATH));
    home_.file("korvidan.map", "; the board\nCOM2 = /dev/null\nCOM1 = " + device_ + "   ; boardsim\n");
  }
  ~Boardgo() override { close(board_); }

  static std::string readHostFile(const std::string& path) {
    std::string text;
    const int fd = open(path.c_str(), O_RDONLY);
    char buffer[4096];
    for (ssize_t n; fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    if (fd >= 0) close(fd);
    return text;
  }

  speed_t lineSpeed() {
    const int fd = open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios line{};
    tcgetattr(fd, &line);
    close(fd);
    return cfgetospeed(&line);
  }

  TempTree home_;
  int board_ = -1;
  std::string device_;
};

// boardgo of older homes' RUN ON BOARD (G) entry only says how korvidan
// starts the program now: it writes nothing to the board and leaves the
// line's settings as they were, whatever it is given.
TEST_F(Boardgo, SaysHowTheProgramIsStartedAndLeavesTheLineAlone) {
  const speed_t own = lineSpeed();
  for (const char* s19 : {"S1071234860A3F00\r\nS9031234B6\r\n", ""}) {
    home_.file("PROG.S19", s19);
    const std::string said = home_ / "SAID.TXT";
    EXPECT_EQ(run(home_ / "BIN/boardgo " + shellQuoted(home_ / "PROG.S19") + " COM1 </dev/null >" +
                  shellQuoted(said) + " 2>&1"),
              0);
    EXPECT_NE(readHostFile(said).find("%G"), std::string::npos) << readHostFile(said);
  }
  fcntl(board_, F_SETFL, fcntl(board_, F_GETFL) | O_NONBLOCK);
  char byte;
  EXPECT_LE(read(board_, &byte, 1), 0) << "nothing reached the board";
  EXPECT_EQ(lineSpeed(), own);
}

}  // namespace
