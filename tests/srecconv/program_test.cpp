// The built srecconv as a program: golden conversions, the prompt, errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "run_program.h"

namespace srecconv::test {
namespace {

namespace fs = std::filesystem;

// GOLDEN_DIR is a macro the build must supply. The golden files are copied or read from here and
// never written.
const fs::path kGolden = GOLDEN_DIR;

// Builds the whole expected standard output of a successful run. Records are numbered from 1 and
// each record line has a blank before its newline, so records = 3 adds "Converting Record:  1 " to
// "Converting Record:  3 ".
std::string screenFor(const std::string& input, const std::string& output, int records) {
  std::string text = "S19 to Buffallo Converter  Version 1.0\n\n\nConverting:  " + input + "\n        to:  " + output + "\n";
  for (int i = 1; i <= records; ++i) text += "Converting Record:  " + std::to_string(i) + " \n";
  return text;
}

TEST(SrecconvProgram, ConvertsTheMixedGoldenFile) {
  ScratchDir dir;
  fs::copy_file(kGolden / "mixed.s19", dir.work() / "mixed.s19");
  const ProgramResult result = dir.run({"mixed.s19"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, readFile(kGolden / "mixed.stdout"));
  EXPECT_EQ(readFile(dir.work() / "mixed.BUF"), readFile(kGolden / "mixed.BUF"));
}

TEST(SrecconvProgram, NamesTheOutputAfterTheInput) {
  struct Case {
    std::vector<std::string> args;
    const char* inputFile;
    const char* outputFile;
  };
  // All words of the command line form one name: {"my", "prog.s19"} opens "my prog.s19", and a
  // blank word ahead of the name is dropped.
  const Case kCases[] = {
      {{"PROG.S19"}, "PROG.S19", "PROG.BUF"},
      {{"PROG"}, "PROG", "PROG.BUF"},
      {{"my.prog.v2.s19"}, "my.prog.v2.s19", "my.BUF"},
      {{"my", "prog.s19"}, "my prog.s19", "my prog.BUF"},
      {{" ", "PROG.S19"}, "PROG.S19", "PROG.BUF"},
  };
  for (const Case& c : kCases) {
    // A fresh directory for each case keeps an output left by one from satisfying the next; three
    // of them write PROG.BUF.
    ScratchDir dir;
    fs::copy_file(kGolden / "basic.s19", dir.work() / c.inputFile);
    const ProgramResult result = dir.run(c.args);
    EXPECT_EQ(result.exitStatus, 0) << c.inputFile << ": " << result.err;
    EXPECT_EQ(result.out, screenFor(c.inputFile, c.outputFile, 3)) << c.inputFile;
    EXPECT_EQ(readFile(dir.work() / c.outputFile), readFile(kGolden / "basic.BUF")) << c.inputFile;
  }
}

TEST(SrecconvProgram, AsksForTheNameWithoutACommandTail) {
  ScratchDir dir;
  fs::copy_file(kGolden / "basic.s19", dir.work() / "prog.s19");
  const ProgramResult result = dir.run({}, "  prog.s19\n");
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  // Standard input is a file, so the typed newline is not echoed; the newline after the prompt is
  // the program's own output.
  EXPECT_EQ(result.out, "Enter S19 filename to convert? \n" + screenFor("prog.s19", "prog.BUF", 3));
  EXPECT_EQ(readFile(dir.work() / "prog.BUF"), readFile(kGolden / "basic.BUF"));
}

TEST(SrecconvProgram, AnEmptyAnswerEndsWithoutConverting) {
  // "\n" is an empty line, while "" is end of input before any character. Both must end with
  // status 0 and no newline after the prompt.
  for (const char* answer : {"\n", ""}) {
    ScratchDir dir;
    const ProgramResult result = dir.run({}, answer);
    EXPECT_EQ(result.exitStatus, 0) << "answer \"" << answer << "\"";
    EXPECT_EQ(result.out, "Enter S19 filename to convert? ");
    // This can hold because run() keeps its stdin, stdout and stderr files beside work(), not in
    // it.
    EXPECT_TRUE(fs::is_empty(dir.work()));
  }
}

TEST(SrecconvProgram, FileErrorsNameTheFileAndTheError) {
  enum class Setup { None, OutputIsDirectory, OutputIsFullDisk, InputIsDirectory };
  struct Case {
    const char* label;
    Setup setup;
    const char* input;
    const char* expectedError;
  };
  const Case kCases[] = {
      {"missing input", Setup::None, "nothere.s19",
       "srecconv: cannot open input file \"nothere.s19\": File not found\n"},
      {"input is a directory", Setup::InputIsDirectory, "dir.s19",
       "srecconv: cannot open input file \"dir.s19\": Is a directory\n"},
      {"output cannot be created", Setup::OutputIsDirectory, "prog.s19",
       "srecconv: cannot create output file \"prog.BUF\": Is a directory\n"},
      {"disk full", Setup::OutputIsFullDisk, "prog.s19",
       "srecconv: cannot write output file \"prog.BUF\": Disk full; the file is incomplete\n"},
      {"input is its own output", Setup::None, "prog.BUF",
       "srecconv: input file \"prog.BUF\" would be overwritten by its own output; rename it to another extension\n"},
  };
  for (const Case& c : kCases) {
    ScratchDir dir;
    const fs::path input = dir.work() / c.input;
    if (c.setup == Setup::InputIsDirectory) {
      fs::create_directory(input);
    } else if (std::string(c.input) != "nothere.s19") {
      fs::copy_file(kGolden / "basic.s19", input);
    }
    // A directory already holding the output's name makes creating the file fail even when the
    // tests run as root, which a read-only mode would not.
    if (c.setup == Setup::OutputIsDirectory) fs::create_directory(dir.work() / "prog.BUF");
    // On Linux /dev/full can be opened but fails each write for lack of space, so the error arises
    // after the output was created.
    if (c.setup == Setup::OutputIsFullDisk) fs::create_symlink("/dev/full", dir.work() / "prog.BUF");

    const ProgramResult result = dir.run({c.input});
    EXPECT_EQ(result.exitStatus, 1) << c.label;
    EXPECT_EQ(result.err, c.expectedError) << c.label;
    // A missing input must be noticed before the output is created, or an empty nothere.BUF would
    // stay behind.
    if (c.setup == Setup::None) {
      EXPECT_FALSE(fs::exists(dir.work() / "nothere.BUF")) << c.label;
    }
    // Opening the output truncates it, so the name clash has to be refused before that; the input
    // must still hold its full content.
    if (std::string(c.input) == "prog.BUF") {
      EXPECT_EQ(readFile(input), readFile(kGolden / "basic.s19")) << c.label;
    }
  }
}

// An input with nothing to convert is a failure with a message, and leaves
// no output: no empty .BUF that would pass for a conversion, and an older
// one is kept as it was.
TEST(SrecconvProgram, InputsWithoutRecordsFailAndWriteNothing) {
  enum class Input { Absent, Text, Directory, Unreadable };
  struct Case {
    const char* label;
    Input input;
    std::string text;
    const char* expectedError;
  };
  const Case kCases[] = {
      {"missing", Input::Absent, "", "srecconv: cannot open input file \"prog.s19\": File not found\n"},
      {"a directory", Input::Directory, "",
       "srecconv: cannot open input file \"prog.s19\": Is a directory\n"},
      {"unreadable", Input::Unreadable, "S9030000FC\r\n",
       "srecconv: cannot open input file \"prog.s19\": Permission denied\n"},
      {"empty", Input::Text, "", "srecconv: input file \"prog.s19\" is empty; nothing converted\n"},
      {"only the DOS end-of-file mark", Input::Text, "\x1a",
       "srecconv: input file \"prog.s19\" holds no S1 or S9 record; is it an S19 file?\n"},
      {"not S19", Input::Text, "        org   $1000\r\nS0 is no data record\r\n",
       "srecconv: input file \"prog.s19\" holds no S1 or S9 record; is it an S19 file?\n"},
  };
  for (const std::string older : {"", "M 1000\r\n"}) {
    for (const Case& c : kCases) {
      ScratchDir dir;
      const fs::path input = dir.work() / "prog.s19";
      if (c.input == Input::Directory) fs::create_directory(input);
      if (c.input == Input::Text || c.input == Input::Unreadable) writeFile(input, c.text);
      if (c.input == Input::Unreadable) {
        fs::permissions(input, fs::perms::none);
        if (::access(input.c_str(), R_OK) == 0) continue;  // root reads it anyway
      }
      if (!older.empty()) writeFile(dir.work() / "prog.BUF", older);

      const ProgramResult result = dir.run({"prog.s19"});
      EXPECT_EQ(result.exitStatus, 1) << c.label;
      EXPECT_EQ(result.err, c.expectedError) << c.label;
      if (older.empty()) {
        EXPECT_FALSE(fs::exists(dir.work() / "prog.BUF")) << c.label;
      } else {
        EXPECT_EQ(readFile(dir.work() / "prog.BUF"), older) << c.label << " with an older output";
      }
    }
  }
}

TEST(SrecconvProgram, ATrailingCtrlZEndsTheInput) {
  ScratchDir dir;
  writeFile(dir.work() / "prog.s19", readFile(kGolden / "basic.s19") + "\x1a");
  const ProgramResult result = dir.run({"prog.s19"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(readFile(dir.work() / "prog.BUF"), readFile(kGolden / "basic.BUF"));
}

// DOS names ignore case: an older prog.buf is the output file itself, so it
// is rewritten and no second prog.BUF appears beside it.
TEST(SrecconvProgram, RewritesTheOutputFileInTheCaseItHas) {
  ScratchDir dir;
  fs::copy_file(kGolden / "basic.s19", dir.work() / "prog.s19");
  writeFile(dir.work() / "prog.buf", "older\r\n");
  const ProgramResult result = dir.run({"prog.s19"});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.out, screenFor("prog.s19", "prog.buf", 3));
  EXPECT_EQ(readFile(dir.work() / "prog.buf"), readFile(kGolden / "basic.BUF"));
  EXPECT_FALSE(fs::exists(dir.work() / "prog.BUF"));
}

}  // namespace
}  // namespace srecconv::test
