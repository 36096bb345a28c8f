// Outside programs: resolution, arguments, pipes, redirection, the terminal.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/dos/command_processor.h"
#include "platform/dos/program_search.h"
#include "platform/headless_pc.h"
#include "tests/dos/temp_tree.h"

namespace platform::dos {
namespace {

using testing_support::CapturedDescriptor;
using testing_support::TempTree;

// A headless PC that counts both halves of the terminal hand-off.
class CountingPc : public HeadlessPc {
 public:
  // The base call stays because the tests read suspends() from HeadlessPc. A second suspend
  // without a resume between fails the test, so every test with this pc also checks that the calls
  // come in pairs.
  void suspend() override {
    HeadlessPc::suspend();
    EXPECT_FALSE(suspended);
    suspended = true;
  }
  void resume() override {
    EXPECT_TRUE(suspended);
    suspended = false;
    ++resumes;
  }
  bool suspended = false;
  int resumes = 0;
};

// home is C:, and tools goes to the front of PATH so that its small scripts win over host programs
// of the same name. PATH belongs to the whole test process, so the destructor puts the old value
// back for the tests that follow.
class ProcessTest : public ::testing::Test {
 protected:
  ProcessTest() : drives(DriveMap{}, home.path()), processor(drives, &pc) {
    // A stand-in assembler on PATH that records its arguments, one per line.
    tools.program("xasm", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\n");
    tools.program("upper", "#!/bin/sh\ntr a-z A-Z\n");
    tools.program("fails", "#!/bin/sh\nexit 3\n");
    // Made with file() instead of program(), so it has no execute permission and must not be found
    // as a program.
    tools.file("notexec", "#!/bin/sh\necho no\n");
    savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (tools.path() + ":" + savedPath).c_str(), 1);
    home.file("src/main.asm", "x");
  }
  ~ProcessTest() override { setenv("PATH", savedPath.c_str(), 1); }
  std::string output(const std::string& line) {
    // The descriptor itself is redirected, so the output of child processes is caught as well as
    // the processor's own.
    CapturedDescriptor out(1);
    processor.run(line);
    return out.text();
  }
  TempTree home, tools;
  std::string savedPath;
  CountingPc pc;
  Drives drives;
  CommandProcessor processor;
};

TEST_F(ProcessTest, ProgramExtensionsRunTheHostProgramOfTheSameStem) {
  // EXE, COM, BAT and no extension at all lead to the host program xasm, in any case. OBJ is no
  // program extension, so XASM.OBJ is not found even though xasm exists.
  for (const char* line : {"XASM.EXE -L", "xasm -L", "Xasm.Com -L", "XASM.BAT -L"}) {
    EXPECT_EQ(output(line), "[-L]\n") << line;
  }
  EXPECT_EQ(findProgram(drives, "XASM.OBJ", getenv("PATH")), std::nullopt);
  EXPECT_EQ(findProgram(drives, "NOTEXEC", getenv("PATH")), std::nullopt);
}

TEST_F(ProcessTest, TheCurrentDirectoryIsSearchedBeforeThePath) {
  home.program("src/xasm", "#!/bin/sh\necho local\n");
  EXPECT_EQ(output("XASM.EXE"), "");  // the one on PATH, which prints its arguments
  // The only thing that changes between the two runs is the current directory, and that alone
  // makes the copy in src win.
  processor.run("CD\\SRC");
  EXPECT_EQ(output("XASM.EXE"), "local\n");
  EXPECT_EQ(output("C:\\SRC\\XASM.EXE"), "local\n");
}

TEST_F(ProcessTest, EveryFileNameReachesTheProgramAsOneArgument) {
  // The words reach the program without a host shell reading them: double quotes only hold a word
  // together and are removed, while a single quote, backquote, ; and & are ordinary characters.
  const std::string line = "XASM.EXE \"my file.asm\" a;b.asm \"$(touch PWNED).asm\" x&y.asm it's.asm `id`.asm \"|;>\"";
  EXPECT_EQ(output(line), "[my file.asm]\n[a;b.asm]\n[$(touch PWNED).asm]\n[x&y.asm]\n[it's.asm]\n[`id`.asm]\n[|;>]\n");
  // A shell reading the line would have carried out the touch and left this file.
  EXPECT_FALSE(home.exists("PWNED"));
  EXPECT_FALSE(home.exists("PWNED).asm"));
}

TEST_F(ProcessTest, DosPathWordsBecomeHostPaths) {
  processor.run("CD\\SRC");
  // An existing bare name takes its case from disk and stays relative. A word with a directory
  // becomes a full host path, and NEW.S19, which doesn't exist, keeps the case given. Switches
  // with - or / pass unchanged.
  EXPECT_EQ(output("XASM MAIN.ASM C:\\SRC\\MAIN.ASM ..\\SRC\\NEW.S19 -L /X"),
            "[main.asm]\n[" + home.path() + "/src/main.asm]\n[" + home.path() + "/src/NEW.S19]\n[-L]\n[/X]\n");
}

TEST_F(ProcessTest, RedirectionAndPipes) {
  home.file("in.txt", "abc\n");
  processor.run("XASM one two > C:\\LIST.LST");
  EXPECT_EQ(home.read("LIST.LST"), "[one]\n[two]\n");
  processor.run("XASM three >> \\list.lst");
  EXPECT_EQ(home.read("LIST.LST"), "[one]\n[two]\n[three]\n");
  EXPECT_EQ(output("UPPER < IN.TXT"), "ABC\n");
  // The built-in TYPE feeds an outside program here, so internal commands can be stages of a pipe
  // too.
  EXPECT_EQ(output("TYPE IN.TXT | UPPER"), "ABC\n");
  EXPECT_EQ(output("XASM q | UPPER | UPPER"), "[Q]\n");
  processor.run("ECHO piped | UPPER > OUT.TXT");
  EXPECT_EQ(home.read("OUT.TXT"), "PIPED\n");
}

TEST_F(ProcessTest, UnknownProgramsAreBadCommands) {
  CapturedDescriptor err(2);
  EXPECT_EQ(processor.run("NOSUCH.EXE ARG"), 1);
  EXPECT_EQ(err.text(), "Bad command or file name\n");
}

TEST_F(ProcessTest, TheTerminalIsLentAroundProgramsAndTakenBack) {
  // The exit code of the host program is what run returns.
  EXPECT_EQ(processor.run("FAILS"), 3);
  EXPECT_EQ(pc.suspends(), 1);
  EXPECT_EQ(pc.resumes, 1);
  {
    // While held lives, the terminal stays lent across both programs, so they add one suspend and
    // one resume together and the counts end at 2 instead of 3. The resume comes when held is
    // destroyed at the end of the block.
    auto held = processor.holdTerminal();
    processor.run("FAILS");
    processor.run("FAILS");
    EXPECT_TRUE(pc.suspended);
  }
  EXPECT_FALSE(pc.suspended);
  EXPECT_EQ(pc.suspends(), 2);
  EXPECT_EQ(pc.resumes, 2);
}

TEST_F(ProcessTest, TheEmptyLineStartsTheUsersShell) {
  const std::string saved = getenv("SHELL") ? getenv("SHELL") : "";
  tools.program("fakeshell", "#!/bin/sh\npwd\n");
  setenv("SHELL", (tools.path() + "/fakeshell").c_str(), 1);
  processor.run("CD\\SRC");
  // The shell starts in the host directory behind the current DOS directory, so its pwd shows that
  // CD\SRC took effect.
  EXPECT_EQ(output(""), home.path() + "/src\n");
  setenv("SHELL", saved.c_str(), 1);
}

}  // namespace
}  // namespace platform::dos
