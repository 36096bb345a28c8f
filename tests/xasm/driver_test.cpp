// The command line, the object file name, the summary and the exit status,
// run in-process.
#include "xasm/driver.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "test_support.h"
#include "xasm/diagnostics.h"

namespace xasm {
namespace {

namespace fs = std::filesystem;

// What out holds depends on the maker: the standard output text from run, the standard error text
// from runProgram.
struct RunResult {
  int status;
  std::string out;
};

// Calls the driver with string streams in place of the real ones. args[0] is the program name, as
// in main. Nothing may reach the error stream here, so even fatal messages are expected in out.
RunResult run(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = runXasm(args, out, err);
  EXPECT_EQ(err.str(), "");
  return {status, out.str()};
}

// Runs the built program with its standard output sent to `stdoutTarget`.
RunResult runProgram(const fs::path& dir, const std::string& args, const std::string& stdoutTarget) {
  const fs::path errFile = dir / "stderr.txt";
  // Changing into dir first lets tests use bare file names and puts the object file there too.
  // XASM_PROGRAM must be a string literal, since it is joined to its neighbours at compile time.
  const std::string command = "cd '" + dir.string() + "' && '" XASM_PROGRAM "' " + args + " > " +
                              stdoutTarget + " 2> '" + errFile.string() + "'";
  // std::system returns a wait status, not the exit code. A program ended by a signal gives -1,
  // which no test can mistake for a real status from 0 to 255.
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readFile(errFile)};
}

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = test::makeScratchDir("driver"); }
  void TearDown() override { fs::remove_all(dir); }
  std::string path(const std::string& name) const { return (dir / name).string(); }

  fs::path dir;
};

TEST_F(DriverTest, UsageWithoutArguments) {
  const RunResult r = run({"./xasm"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Usage:  ./xasm [files] [- options]\nExample:  ./xasm FILE1.ASM FILE2.ASM - CRE L\n");
}

// The stem ends at the first dot in the whole path, not the last: prog.x.asm gives prog.s19, and a
// path starting with ../ has an empty stem. 58 characters still fit and 59 throw.
TEST_F(DriverTest, ObjectFileName) {
  EXPECT_EQ(objectFileName("PROG.ASM"), "PROG.s19");
  EXPECT_EQ(objectFileName("dir/prog.x.asm"), "dir/prog.s19");
  EXPECT_EQ(objectFileName("../src/prog.asm"), ".s19");
  EXPECT_EQ(objectFileName("noext"), "noext.s19");
  EXPECT_EQ(objectFileName(std::string(58, 'a') + ".asm"), std::string(58, 'a') + ".s19");
  EXPECT_THROW(objectFileName(std::string(59, 'a') + ".asm"), FatalError);
}

// Here the FatalError of the previous test passes through runXasm, which turns it into a message
// and status 255.
TEST_F(DriverTest, StemTooLongIsFatal) {
  const RunResult r = run({"xasm", std::string(59, 'a') + ".asm"});
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out, "First file name too long\n");
}

TEST_F(DriverTest, OptionWordForms) {
  test::writeFile(dir / "p.asm", " nop\n");
  // After the first word with a dash, later words are options too, with or without one. Case does
  // not matter, and an empty word is skipped.
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"-", "l"}, {"-l"}, {"-L"}, {"-c", "L"}, {"-", "", "l"}}) {
    std::vector<std::string> args = {"xasm", path("p.asm")};
    args.insert(args.end(), options.begin(), options.end());
    const RunResult r = run(args);
    EXPECT_EQ(r.status, 0) << options[0];
    EXPECT_NE(r.out.find("0001 0000 01"), std::string::npos) << options[0] << r.out;
  }
  // The later option wins: nol cancels the -l before it.
  EXPECT_EQ(run({"xasm", path("p.asm"), "-l", "nol"}).out.find("0001"), std::string::npos);
}

TEST_F(DriverTest, UnknownOptionIsFatalAfterCreatingTheObject) {
  const RunResult r = run({"xasm", path("prog.asm"), "-x"});
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out,
            "\nUnrecognized option on command line\nValid options are:\n   l  nol  c  noc  s  cre\n\n\n");
  EXPECT_TRUE(fs::exists(dir / "prog.s19"));
  // contc belongs to the opt directive only.
  EXPECT_EQ(run({"xasm", path("prog.asm"), "-contc"}).status, 255);
}

// A source that cannot be read is reported and not counted, but the run
// has failed: its status is never 0, and when nothing was read no object
// file is left (not even a stale one from an earlier run, which an upload
// would take for this run's output).
TEST_F(DriverTest, SourcesThatCannotBeAssembled) {
  enum class Source { Absent, Text, Directory, Unreadable };
  struct Case {
    const char* label;
    Source source;  // what prog.asm is
    std::string text;
    std::vector<std::string> moreFiles;
    int status;
    const char* message;                // a line the run prints
    std::optional<std::string> object;  // prog.s19 afterwards; nothing: no such file
  };
  const std::string nop = "S104000001FA\r\nS9030000FC\r\n";
  const Case cases[] = {
      {"missing",
       Source::Absent,
       "",
       {},
       1,
       "as: can't open prog.asm: No such file or directory\n",
       std::nullopt},
      {"a directory",
       Source::Directory,
       "",
       {},
       1,
       "as: can't open prog.asm: Is a directory\n",
       std::nullopt},
      {"unreadable",
       Source::Unreadable,
       " nop\n",
       {},
       1,
       "as: can't open prog.asm: Permission denied\n",
       std::nullopt},
      {"empty: a program without code", Source::Text, "", {}, 0, "Number of errors 0\n", "S9030000FC\r\n"},
      {"not a source: pass 1 errors",
       Source::Text,
       std::string("\x7f"
                   "ELF\x02\n\x01\x02\n",
                   9),
       {},
       2,
       "Number of errors 2\n",
       ""},
      {"one of two missing",
       Source::Text,
       " nop\n",
       {"gone.asm"},
       1,
       "as: can't open gone.asm: No such file or directory\n",
       nop},
      {"Ctrl-Z ends the text", Source::Text, " nop\r\n\x1a\x1a", {}, 0, "Number of errors 0\n", nop},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    test::writeFile(dir / "prog.s19", "S1 of an earlier run\r\n");
    if (c.source == Source::Directory) fs::create_directory(dir / "prog.asm");
    if (c.source == Source::Text || c.source == Source::Unreadable) test::writeFile(dir / "prog.asm", c.text);
    if (c.source == Source::Unreadable) fs::permissions(dir / "prog.asm", fs::perms::none);
    std::vector<std::string> args = {"xasm", "prog.asm"};
    args.insert(args.end(), c.moreFiles.begin(), c.moreFiles.end());
    if (c.source == Source::Unreadable && ::access(path("prog.asm").c_str(), R_OK) == 0) {
      // Root reads it anyway; the directory case covers an open that fails.
      continue;
    }
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    const RunResult r = run(args);
    fs::current_path(before);
    EXPECT_EQ(r.status, c.status) << c.label << "\n" << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.label << "\n" << r.out;
    if (c.object) {
      EXPECT_EQ(test::readFile(dir / "prog.s19"), *c.object) << c.label;
    } else {
      EXPECT_FALSE(fs::exists(dir / "prog.s19")) << c.label;
    }
  }
}

// Options without a source: nothing was assembled, so nothing may pass for
// an object file ("-l.s19" holding an end record) or for success.
TEST_F(DriverTest, OptionsWithoutASourceAreAFailedRun) {
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  const RunResult r = run({"xasm", "-l"});
  fs::current_path(before);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(fs::is_empty(dir));
}

// PROG.S19 named as the source has PROG.s19 as its object file: one DOS
// name, so creating the object would destroy the source before it is read.
TEST_F(DriverTest, RefusesAnObjectFileThatIsASource) {
  test::writeFile(dir / "PROG.S19", "S9030000FC\r\n");
  const RunResult r = run({"xasm", path("PROG.S19")});
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out, "Object file would overwrite the source " + path("PROG.S19") +
                       "; give the source another extension\n");
  EXPECT_EQ(test::readFile(dir / "PROG.S19"), "S9030000FC\r\n");
}

// DOS names ignore case: with an older DEMO.S19 in the directory, DEMO.ASM's
// object file DEMO.s19 is that file. Writing a second one beside it would
// leave the old code to whoever asks for DEMO.S19 (the upload does).
TEST_F(DriverTest, RewritesTheObjectFileInTheCaseItHas) {
  test::writeFile(dir / "DEMO.ASM", " nop\n");
  test::writeFile(dir / "DEMO.S19", "S104000039C2\r\nS9030000FC\r\n");
  const RunResult r = run({"xasm", path("DEMO.ASM")});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(test::readFile(dir / "DEMO.S19"), "S104000001FA\r\nS9030000FC\r\n");
  EXPECT_FALSE(fs::exists(dir / "DEMO.s19"));
}

TEST_F(DriverTest, ObjectFileThatCannotBeCreated) {
  const RunResult r = run({"xasm", path("no/such/dir.asm")});
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out, "Can't create object file\n");
}

// An exit status has 8 bits, so 256 errors would come out as 0 and look like success. The count is
// held at 254, which also keeps 255 for fatal errors.
TEST_F(DriverTest, ExitStatusIsTheErrorCountButNeverWrapsToSuccess) {
  test::writeFile(dir / "one.asm", " bogus\n");
  EXPECT_EQ(run({"xasm", path("one.asm")}).status, 1);
  std::string many;
  for (int i = 0; i < 256; ++i) many += " bogus\n";
  test::writeFile(dir / "many.asm", many);
  const RunResult r = run({"xasm", path("many.asm")});
  EXPECT_NE(r.out.find("Number of errors 256\n"), std::string::npos);
  EXPECT_EQ(r.status, 254);
}

// A listing cut by a full disk, or an object file that cannot be written,
// is a failed run with a message, never status 0.
TEST_F(DriverTest, FailedWritesAreReportedWithAFatalStatus) {
  test::writeFile(dir / "p.asm", " ldaa #1\n");
  // /dev/full fails writes as a full disk does. This needs the built program, because the string
  // streams of run cannot fail that way.
  const RunResult listing = runProgram(dir, "p.asm - l", "/dev/full");
  EXPECT_EQ(listing.status, 255);
  EXPECT_NE(listing.out.find("Error writing the listing to standard output"), std::string::npos)
      << listing.out;
  // Without a listing the summary lines still go to standard output.
  EXPECT_EQ(runProgram(dir, "p.asm", "/dev/full").status, 255);
  // The same command with a working target, to show that the failures above come from the device.
  EXPECT_EQ(runProgram(dir, "p.asm - l", "/dev/null").status, 0);

  // The runs above left a real object file, and create_symlink fails on a name that exists. The
  // link then sends the object file to the full device while the messages still go to a string.
  fs::remove(dir / "p.s19");
  fs::create_symlink("/dev/full", dir / "p.s19");
  const RunResult object = run({"xasm", path("p.asm")});
  EXPECT_EQ(object.status, 255);
  EXPECT_NE(object.out.find("Error writing object file\n"), std::string::npos) << object.out;
}

TEST_F(DriverTest, LeavesNoScratchFileBehind) {
  test::writeFile(dir / "p.asm", " ldaa later\nlater nop\n");
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  const RunResult r = run({"xasm", "p.asm"});
  fs::current_path(before);
  EXPECT_EQ(r.status, 0);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"p.asm", "p.s19"}));
  if (!test::haveSrecInfo()) GTEST_SKIP() << "srec_info is not installed";
  EXPECT_TRUE(test::srecInfoAccepts(dir / "p.s19"));
}

}  // namespace
}  // namespace xasm
