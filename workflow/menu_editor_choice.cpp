/*
 * Lets the user pick a program file or a directory through the selectors and writes the result
 * into the record shown. fileOrPathChoice prepares the screen, asks for the form when none is
 * given, runs the matching selector and redraws the record, while takeProgramFile spreads a chosen
 * file over the fields of the current mode. An empty answer from a selector leaves the fields as
 * they were.
 */
#include "menu_editor_choice.h"

#include <algorithm>
#include <cctype>

#include "files/file_request.h"
#include "files/path_selector.h"
#include "files/split_path.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"
#include "menu_editor_layout.h"

namespace workflow {

namespace {

constexpr std::string_view kHostProgramExtension = "EXE";
constexpr int kFileButton = 1;
constexpr int kPathButton = 2;

// CANCEL, or a button number other than 1 and 2, comes back as Ask, which matches neither branch
// in fileOrPathChoice, so no selector opens.
ChoiceForm askForm(MenuEditor& editor) {
  ui::MessageLines lines{};
  lines[1] = editor.mode.choiceLine1;
  lines[2] = editor.mode.choiceLine2;
  std::string buttons = " <FILE>  <PATH>  <CANCEL> ";
  int choice = kFileButton;
  ui::ChoiceBox(editor.context.tk(), 14, 31, ui::ChoiceBoxType::Centred, lines, 2, buttons, choice);
  if (choice == kFileButton) return ChoiceForm::ProgramFile;
  if (choice == kPathButton) return ChoiceForm::Path;
  return ChoiceForm::Ask;  // CANCEL
}

}  // namespace

// A file named asm51 becomes ASM51.EXE in a profile's single program field, but ASM51 and EXE in a
// utility's two fields.
void takeProgramFile(MenuEditor& editor, std::string_view path) {
  files::PathParts parts = files::splitPath(path);
  // The fields hold DOS names in capitals. A program without an extension
  // is a host executable, which the DOS layer runs as NAME.EXE; so named it
  // passes the program check, which asks for BAT, COM or EXE.
  for (std::string* part : {&parts.directory, &parts.name, &parts.extension})
    std::transform(part->begin(), part->end(), part->begin(), [](unsigned char ch) { return std::toupper(ch); });
  if (parts.extension.empty()) parts.extension = kHostProgramExtension;
  if (editor.mode.profiles) {
    editor.field(profile::kAssemblerPath) = parts.directory;
    editor.field(profile::kAssemblerProgram) =
        parts.name + (parts.extension.empty() ? "" : "." + parts.extension);
  } else {
    editor.field(utility::kExecutePath) = parts.directory;
    editor.field(utility::kProgram) = parts.name;
    editor.field(utility::kExtension) = parts.extension;
  }
}

void fileOrPathChoice(MenuEditor& editor, ChoiceForm form) {
  ui::Toolkit& tk = editor.context.tk();
  // The rows under the record, whatever the screen's height.
  ui::SaveRegion(tk, kPreviewRow, 1, kEditorMessageRow, 80, tk.screenSaveStack);
  ui::FastPrint(tk, std::string(80, ' '), kPreviewRow, 1, editorColours(tk).preview);
  if (form == ChoiceForm::Ask) form = askForm(editor);
  if (form == ChoiceForm::ProgramFile) {
    const std::string path = files::fileSelector(tk, editor.context.strings(), editor.context.files,
                                                 files::SelectorPurpose::Program, true);
    if (!path.empty()) takeProgramFile(editor, path);
  } else if (form == ChoiceForm::Path) {
    const std::string path = files::pathSelector(tk, editor.context.files, editor.context.tree);
    if (!path.empty()) editor.field(editor.mode.sourcePathField) = path;
  }
  // The saved rows still carry the old contents, so they go back before the record is drawn; the
  // other way round they could cover the new values.
  ui::RestoreSaved(tk);
  showRecord(editor);
}

}  // namespace workflow
