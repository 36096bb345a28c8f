// The commands the command processor carries out itself.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/dos/command_processor.h"
#include "platform/headless_pc.h"
#include "tests/dos/faulty_file_calls.h"
#include "tests/dos/temp_tree.h"

namespace platform::dos {
namespace {

using testing_support::CapturedDescriptor;
using testing_support::TempTree;

// Two temporary trees serve as C: and D:. The processor works on the fixture's own drives, so a CD
// or drive change run through it can be read back from drives. The declaration order matters: the
// trees come first because drives needs their paths, and processor comes last because it takes
// drives and pc.
class InternalCommandsTest : public ::testing::Test {
 protected:
  InternalCommandsTest() : drives(mapWithD(), c.path()), processor(drives, &pc) {
    c.file("work/prog.asm", "LDAA #1\r\n");
    c.directory("work/lib");
    d.file("notes.txt", "on D\r\n");
  }
  // This runs in the constructor's initializer list while drives is still being built, so it may
  // use only members declared earlier, such as d.
  DriveMap mapWithD() {
    DriveMap map;
    map.drives['D' - 'A'] = d.path();
    return map;
  }
  // The line's standard output.
  std::string output(const std::string& line) {
    // The capture lasts for this one line, and its text is taken before the destructor gives the
    // descriptor back. The line's exit code is dropped, so tests that need it call processor.run
    // directly.
    CapturedDescriptor out(1);
    processor.run(line);
    return out.text();
  }
  std::string errors(const std::string& line) {
    CapturedDescriptor err(2);
    processor.run(line);
    return err.text();
  }
  TempTree c, d;
  HeadlessPc pc;
  Drives drives;
  CommandProcessor processor;
};

TEST_F(InternalCommandsTest, CdPersistsBetweenCommandsAndForTheCaller) {
  // No blank is needed between CD and a backslash or "..", and the names are matched in any case
  // while currentPath shows the case on disk.
  EXPECT_EQ(processor.run("CD\\WORK"), 0);
  EXPECT_EQ(drives.currentPath('C'), "C:\\work");
  EXPECT_EQ(output("TYPE PROG.ASM"), "LDAA #1\r\n");
  EXPECT_EQ(processor.run("CD LIB"), 0);
  EXPECT_EQ(processor.run("CD.."), 0);
  // CD ends its line with a bare LF, whereas TYPE passes the file's own CR LF through unchanged.
  EXPECT_EQ(output("CD"), "C:\\work\n");
  EXPECT_EQ(processor.run("cd\\"), 0);
  EXPECT_EQ(output("CHDIR"), "C:\\\n");
  EXPECT_EQ(errors("CD \\NOWHERE"), "Invalid directory\n");
  EXPECT_EQ(processor.run("D:"), 0);
  EXPECT_EQ(output("TYPE NOTES.TXT"), "on D\r\n");
  // With D: as the default drive, CD with another drive only prints that drive's directory. The
  // default is still D: at the end, after the failed change to Q: as well.
  EXPECT_EQ(output("CD C:"), "C:\\\n");
  EXPECT_EQ(errors("Q:"), "Invalid drive\n");
  EXPECT_EQ(drives.defaultDrive(), 'D');
}

TEST_F(InternalCommandsTest, StateChangesLeaveTheScreenAlone) {
  processor.run("CD\\WORK");
  processor.run("D:");
  // Neither command prints, so neither suspends the screen. The ECHO below prints and brings the
  // count to 1.
  EXPECT_EQ(pc.suspends(), 0);
  output("ECHO hello");
  EXPECT_EQ(pc.suspends(), 1);
}

TEST_F(InternalCommandsTest, FileCommands) {
  processor.run("CD\\WORK");
  EXPECT_EQ(output("COPY PROG.ASM COPY.ASM"), "        1 file(s) copied\n");
  EXPECT_EQ(c.read("work/COPY.ASM"), "LDAA #1\r\n");
  // WORK now holds prog.asm and COPY.ASM, hence 2 files. DEL LIB\*.ASM below removes both copies,
  // which is why the ERASE after it finds nothing.
  EXPECT_EQ(output("COPY *.ASM LIB"), "        2 file(s) copied\n");
  EXPECT_TRUE(c.exists("work/lib/prog.asm"));
  EXPECT_EQ(processor.run("REN COPY.ASM Renamed.asm"), 0);
  EXPECT_TRUE(c.exists("work/Renamed.asm"));
  EXPECT_EQ(errors("REN NONE.ASM X.ASM"), "Duplicate file name or file not found\n");
  EXPECT_EQ(processor.run("DEL LIB\\*.ASM"), 0);
  EXPECT_FALSE(c.exists("work/lib/prog.asm"));
  EXPECT_EQ(errors("ERASE LIB\\*.ASM"), "File not found\n");
  EXPECT_EQ(processor.run("MD NEWDIR"), 0);
  EXPECT_TRUE(c.exists("work/NEWDIR"));
  EXPECT_EQ(errors("MKDIR NEWDIR"), "Unable to create directory\n");
  EXPECT_EQ(processor.run("RD newdir"), 0);
  EXPECT_FALSE(c.exists("work/NEWDIR"));
  EXPECT_EQ(errors("RMDIR NEWDIR"), "Invalid path, not directory,\nor directory not empty\n");
  EXPECT_EQ(errors("TYPE NONE.TXT"), "File not found - NONE.TXT\n");
  EXPECT_EQ(errors("TYPE"), "Required parameter missing\n");
}

TEST_F(InternalCommandsTest, CopyRefusesItsSourceUnderAnotherName) {
  processor.run("CD\\WORK");
  std::filesystem::create_symlink(c / "work/prog.asm", c / "work/soft.asm");
  // A hard link has its own name and no link to follow, so comparing resolved paths would not
  // reveal it; the files themselves have to be compared.
  std::filesystem::create_hard_link(c / "work/prog.asm", c / "work/hard.asm");
  for (const char* line : {"COPY PROG.ASM SOFT.ASM", "COPY PROG.ASM HARD.ASM", "COPY SOFT.ASM PROG.ASM",
                           "COPY PROG.ASM prog.asm", "COPY PROG.ASM ."}) {
    // Standard error is captured around output(), so one run of the line gives both texts.
    CapturedDescriptor err(2);
    EXPECT_EQ(output(line), "        0 file(s) copied\n") << line;
    EXPECT_EQ(err.text(), "File cannot be copied onto itself\n") << line;
    // Opening the source as a target would already cut it to nothing, so its content is checked
    // after every line.
    EXPECT_EQ(c.read("work/prog.asm"), "LDAA #1\r\n") << line << ": the source is whole";
  }
}

TEST_F(InternalCommandsTest, CopyOntoAFullDiskKeepsTheOldTarget) {
  processor.run("CD\\WORK");
  c.file("work/old.asm", "the old target\r\n");
  testing_support::FaultyFileCalls full(2, testing_support::FaultyFileCalls::Fault::Fail, ENOSPC);
  drives.useFileCalls(full);  // call 1 makes the temporary, call 2 writes into it
  // The data goes into the temporary first, so a full disk is noticed while the old target is
  // still untouched.
  EXPECT_EQ(errors("COPY PROG.ASM OLD.ASM"), "Insufficient disk space - OLD.ASM\n");
  EXPECT_EQ(c.read("work/old.asm"), "the old target\r\n");
  // The three entries are prog.asm, lib and old.asm. A temporary left behind would make four.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c / "work"), {}), 3) << "no temporary left";
}

TEST_F(InternalCommandsTest, TypeAndCopyRefusePipesAndDevicesInsteadOfWaiting) {
  processor.run("CD\\WORK");
  // Opening a pipe with nobody at the other end blocks, and /dev/zero has no end, so a command
  // that did not refuse them would hang the test.
  ASSERT_EQ(::mkfifo((c / "work/pipe").c_str(), 0600), 0);
  EXPECT_EQ(errors("TYPE PIPE"), "Access denied - PIPE\n");
  EXPECT_EQ(errors("TYPE LIB"), "File not found - LIB\n");
  // The link is judged by what it points to, so a device behind an ordinary name is refused too.
  std::filesystem::create_symlink("/dev/zero", c / "work/zero");
  EXPECT_EQ(errors("TYPE ZERO"), "Access denied - ZERO\n");
  EXPECT_EQ(errors("COPY PROG.ASM PIPE"), "Access denied - PIPE\n");
}

TEST_F(InternalCommandsTest, DirListsTheDirectory) {
  const std::string listing = output("DIR C:\\WORK");
  EXPECT_EQ(listing.find(" Directory of C:\\work\n\n"), 0u) << listing;
  EXPECT_NE(listing.find("\nlib               <DIR>\n"), std::string::npos) << listing;
  // The size is right-aligned: 8 characters of name, 21 blanks and one digit put its last digit in
  // column 30. The 9 bytes are "LDAA #1" with CR LF, and lib is not counted in the total.
  EXPECT_NE(listing.find("\nprog.asm" + std::string(21, ' ') + "9\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find("        1 file(s)              9 bytes\n"), std::string::npos) << listing;
  EXPECT_EQ(errors("DIR *.XYZ"), "File not found\n");
}

TEST_F(InternalCommandsTest, EchoVerClsAndRedirection) {
  // ECHO prints its text as written: the blank after the name goes, the rest stays.
  const struct {
    const char* line;
    const char* printed;
  } echoes[] = {
      {"ECHO  one   two", " one   two\n"},
      {"echo \"quoted  text\" and 'this'", "\"quoted  text\" and 'this'\n"},
      {"ECHO a;b $(x) & c", "a;b $(x) & c\n"},
      {"ECHO", "ECHO is on\n"},
      {"ECHO   ", "ECHO is on\n"},
      {"ECHO.", "\n"},
      {"ECHO tail   ", "tail\n"},
  };
  // Exactly one blank after ECHO is taken, so two blanks leave one in front, while blanks at the
  // end are dropped. Characters such as ; $ and & are plain text, not syntax of a host shell.
  for (const auto& e : echoes) EXPECT_EQ(output(e.line), e.printed) << e.line;
  EXPECT_NE(output("VER").find("KORVIDANE"), std::string::npos);
  // These are the terminal sequences for cursor home and clear screen.
  EXPECT_EQ(output("CLS"), "\x1b[H\x1b[2J");
  EXPECT_EQ(output("ECHO first > C:\\OUT.TXT"), "");
  // \out.txt finds the existing OUT.TXT, so the text is appended there instead of starting a
  // second file that differs only in case.
  processor.run("ECHO second >> \\out.txt");
  EXPECT_EQ(c.read("OUT.TXT"), "first\nsecond\n");
  EXPECT_EQ(errors("ECHO x > \\NODIR\\OUT.TXT"), "File creation error - \\NODIR\\OUT.TXT\n");
  EXPECT_EQ(errors("ECHO x >"), "Syntax error\n");
}

}  // namespace
}  // namespace platform::dos
