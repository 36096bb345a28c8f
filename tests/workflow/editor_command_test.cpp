#include "workflow/editor_command.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "program/table_numbers.h"
#include "tests/workflow/workflow_fixture.h"
#include "workflow/hand_off_file.h"
#include "workflow/profile_record.h"
#include "workflow/source_commands.h"

namespace workflow {
namespace {

// The editor of these tests writes its arguments into EDITED.TXT in the
// directory it runs in.
constexpr char kEditor[] = "#!/bin/sh\necho \"$*\" > EDITED.TXT\n";

// Sources and captures lie in different directories, so an editor started in the wrong one is
// noticed.
class EditorCommandTest : public testing::WorkflowFixture, public ::testing::Test {
 protected:
  EditorCommandTest() {
    c.program("BIN/editor", kEditor);
    c.file("SRC/PROG.ASM", "* a program\n");
    strings.field(program::entry::kEditor, 2) = "C:\\BIN\\EDITOR.EXE";
    strings.field(program::entry::kSource, 1) = "C:\\SRC\\";
    strings.field(program::entry::kSource, 2) = "PROG.ASM";
    // One character, then three extensions of four characters; the second and third are those that
    // items 3 and 4 are expected to open, PROG.LST and PROG.HEX.
    strings.field(profileEntry(1), 11) = "R.S19.LST.HEX";
    strings.field(program::entry::kCapture, 1) = "C:\\CAP\\";
    strings.field(program::entry::kCapture, 2) = "CAPTURE.TXT";
    c.file("CAP/CAPTURE.TXT", "captured");
  }
  std::string edit(int item) {
    testing_support::CapturedDescriptor out(1);
    editMenuAction(context, item);
    return out.text();
  }
};

TEST_F(EditorCommandTest, EachItemOpensItsFileInItsDirectory) {
  // Item 1 starts the editor without a file, and echo without arguments writes a bare line end.
  const struct {
    int item;
    const char* edited;
    const char* expected;
  } cases[] = {
      {1, "SRC/EDITED.TXT", "\n"},
      {2, "SRC/EDITED.TXT", "PROG.ASM\n"},
      {3, "SRC/EDITED.TXT", "PROG.LST\n"},
      {4, "SRC/EDITED.TXT", "PROG.HEX\n"},
      {5, "CAP/EDITED.TXT", "CAPTURE.TXT\n"},
  };
  for (const auto& c : cases) {
    edit(c.item);
    // The first four items overwrite the same EDITED.TXT, and their expected texts differ, so a
    // leftover of the item before cannot pass. The fixture's directory needs this-> because the
    // loop variable hides it.
    EXPECT_EQ(this->c.read(c.edited), c.expected) << "item " << c.item;
    EXPECT_EQ(drives.currentDirectory('C'), "\\") << "item " << c.item;
  }
  EXPECT_TRUE(port.isOpen());
}

TEST_F(EditorCommandTest, AFileGivenOpensWithItemOne) {
  c.file("korvidan.new", "news");
  {
    testing_support::CapturedDescriptor out(1);
    // The given file takes the place of the source that item 2 would open, while the editor still
    // runs in the source directory.
    editMenuAction(context, 2, "C:\\korvidan.new");
  }
  EXPECT_EQ(c.read("SRC/EDITED.TXT"), c / "korvidan.new\n") << "the editor gets the host path";
}

TEST_F(EditorCommandTest, AMissingEditorCanBeCancelled) {
  strings.field(program::entry::kEditor, 2) = "C:\\BIN\\NOEDIT.EXE";
  answer("C");  // CANCEL
  edit(2);
  EXPECT_FALSE(c.exists("SRC/EDITED.TXT"));
}

TEST_F(EditorCommandTest, TheLiteEditorGoesThroughTheLauncher) {
  settings[program::setting::kEditorMode] = 1;
  answer("x");  // the launcher does not start in a test
  edit(2);
  const HandOff handOff = parseHandOffFile(c.read("KORVCHAN.DAT"));
  // The list enters the source directory, runs the editor there and goes back to the root; the
  // empty last field means no file to show.
  EXPECT_EQ(handOff.commands,
            (CommandList{"C:", "CD\\SRC", "C:\\BIN\\EDITOR.EXE PROG.ASM", "C:", "CD\\", ""}));
}

TEST_F(EditorCommandTest, ANewSourceFileIsCreatedAndOpened) {
  answer("new.asm\r");
  {
    testing_support::CapturedDescriptor out(1);
    createNewSourceFile(context);
  }
  EXPECT_EQ(strings.field(program::entry::kSource, 2), "NEW.ASM");
  EXPECT_TRUE(c.exists("SRC/NEW.ASM"));
  EXPECT_EQ(c.read("SRC/EDITED.TXT"), "NEW.ASM\n");
}

TEST_F(EditorCommandTest, AnExistingNameIsReplacedOnlyAfterYes) {
  c.file("SRC/OLD.ASM", "keep me");
  answer("OLD.ASM\r");
  answer("\r");  // NO is highlighted
  // The refusal does not end the call, so an Escape is queued to leave it.
  answer("\x1b");
  createNewSourceFile(context);
  EXPECT_EQ(c.read("SRC/OLD.ASM"), "keep me");
  EXPECT_EQ(strings.field(program::entry::kSource, 2), "PROG.ASM");

  answer("OLD.ASM\r");
  answer("Y");
  {
    testing_support::CapturedDescriptor out(1);
    createNewSourceFile(context);
  }
  // The editor script does not touch the source, so the empty file is the work of the command
  // itself.
  EXPECT_EQ(c.read("SRC/OLD.ASM"), "");
  EXPECT_EQ(strings.field(program::entry::kSource, 2), "OLD.ASM");
}

TEST_F(EditorCommandTest, TheModeBoxSetsTheEditorsRunMode) {
  answer("L");
  editorModeBox(context);
  EXPECT_EQ(settings[program::setting::kEditorMode], 1);
  // The mode is 1 by now, so the 0 below proves a change and not a default.
  answer("N");
  editorModeBox(context);
  EXPECT_EQ(settings[program::setting::kEditorMode], 0);
}

TEST_F(EditorCommandTest, AnEditorMayBeAProgramNamedOnThePath) {
  c.program("HOSTBIN/myedit", kEditor);
  c.program("HOSTBIN/ve", kEditor);
  const std::string savedPath = getenv("PATH") ? getenv("PATH") : "";
  // With HOSTBIN as the whole PATH, noedit cannot be found on the host. The scripts still run,
  // since they name /bin/sh in full and echo is built into the shell.
  setenv("PATH", (c / "HOSTBIN").c_str(), 1);
  // The rows build on one another: the last two expect the editor that the second one set.
  const struct {
    const char* typed;
    const char* editor;  // afterwards
  } cases[] = {
      {"ve\r", "VE.EXE"},  // two letters, and still no drive
      {"myedit\r", "MYEDIT.EXE"},
      {"noedit\r", "MYEDIT.EXE"},  // not found: told, and the editor stays
      {"\x1b", "MYEDIT.EXE"},
  };
  for (const auto& c : cases) {
    answer("P");  // PROGRAM
    answer(c.typed);
    // The answers must match the prompts one for one. A name that is not found brings an extra
    // message, and the mode box follows even after Escape; scriptDone below catches a key left
    // over.
    if (std::string(c.typed) == "noedit\r") answer("x");  // the message that it is not there
    answer("N");                                          // the mode box: NORMAL
    editMenuAction(context, 6);
    EXPECT_EQ(strings.field(program::entry::kEditor, 2), c.editor) << c.typed;
    EXPECT_TRUE(pc.scriptDone()) << c.typed;
  }
  edit(2);
  // Restored after the edit, which still has to find myedit along the changed PATH.
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_EQ(this->c.read("SRC/EDITED.TXT"), "PROG.ASM\n") << "the named editor runs";
}

// Esc and CANCEL on the FILE/PROGRAM/CANCEL box end Select New Editor:
// no file selector, no run-mode question (which would wait for a key the
// script does not have), the editor and its mode unchanged.
TEST_F(EditorCommandTest, EscapeAndCancelOnTheEditorBoxCancel) {
  const std::string editor = strings.field(program::entry::kEditor, 2);
  settings[program::setting::kEditorMode] = 1;
  for (const char* key : {"\x1b", "C"}) {
    answer(key);
    editMenuAction(context, 6);
    EXPECT_TRUE(pc.scriptDone()) << key;
    EXPECT_EQ(strings.field(program::entry::kEditor, 2), editor) << key;
    EXPECT_EQ(settings[program::setting::kEditorMode], 1) << key;
    EXPECT_EQ(pc.video().text().find("Select run mode"), std::string::npos) << key;
  }
}

TEST_F(EditorCommandTest, NamesThatLeaveTheSourceDirectoryAreRefused) {
  for (const char* name : {"..\\X.ASM", "A:B", "*.ASM", "SUB\\X.ASM", ".."})
    EXPECT_FALSE(isPlainFileName(name)) << name;
  for (const char* name : {"PROG.ASM", "MY_PROG.S", "A"}) EXPECT_TRUE(isPlainFileName(name)) << name;
}

TEST_F(EditorCommandTest, SourceNamesAreEightThreeNames) {
  const struct {
    const char* name;
    bool accepted;
  } cases[] = {
      {"PROG.ASM", true},      {"A", true},           {"EIGHTCHR.ASM", true}, {"PROG.", true},
      {"MY SRC.ASM", false},   {".HID", false},       {"TOOLONGNAME.", false}, {"NINECHARS.A", false},
      {"PROG.ASMX", false},    {"A.B.C", false},      {"..\\X.ASM", false},   {"*.ASM", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSourceFileName(c.name), c.accepted) << c.name;
}

TEST_F(EditorCommandTest, ANameWithoutExtensionTakesTheFiltersOrASM) {
  const struct {
    const char* name;
    const char* filter;
    const char* expected;
  } cases[] = {
      {"DEMO", "*.ASM       ", "DEMO.ASM"}, {"DEMO", "*.S", "DEMO.S"},     {"DEMO", "*.*", "DEMO.ASM"},
      {"DEMO", "", "DEMO.ASM"},             {"DEMO.", "*.S", "DEMO."},     {"DEMO.X", "*.S", "DEMO.X"},
      {"DEMO", "*.A?M", "DEMO.ASM"},        {"DEMO", "*.ABCD", "DEMO.ASM"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(withDefaultExtension(c.name, c.filter), c.expected) << c.name << " with " << c.filter;
}

TEST_F(EditorCommandTest, AnUnusableNameIsRefusedBeforeAnythingIsCreated) {
  std::string shown;
  answer("MY SRC.ASM\r");
  pc.step([&](platform::HeadlessPc& p) { shown = p.video().rowText(25); });
  answer("x");  // the complaint waits for a key, then the name is asked again
  answer("DEMO\r");
  {
    testing_support::CapturedDescriptor out(1);
    createNewSourceFile(context);
  }
  EXPECT_TRUE(pc.scriptDone());
  EXPECT_NE(shown.find("Illegal filename."), std::string::npos) << shown;
  EXPECT_FALSE(c.exists("SRC/MY SRC.ASM"));
  EXPECT_FALSE(c.exists("SRC/MY"));
  EXPECT_TRUE(c.exists("SRC/DEMO.ASM"));
  EXPECT_EQ(strings.field(program::entry::kSource, 2), "DEMO.ASM");
}

}  // namespace
}  // namespace workflow
