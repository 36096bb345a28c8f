#include "menu_editor_checks.h"

#include "files/file_lookup.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"
#include "check_program.h"
#include "menu_editor_choice.h"
#include "menu_editor_layout.h"
#include "template_expansion.h"

namespace workflow {

namespace {

constexpr int kLastTestedField = 6;  // a record empty up to here is no record
constexpr int kFirstPieceField = 3;
constexpr int kLastPieceField = 9;
constexpr int kArrowRow = 18;
constexpr int kMessageRow = 19;
constexpr char kUpArrow = '\x18';
// A path whose message line would not fit on the screen is split after
// its first 50 characters; beyond 66 it is too long for the path selector.
constexpr std::size_t kLongestOneLinePath = 61;
constexpr std::size_t kLongestPath = 66;
constexpr std::size_t kFirstPart = 50;
constexpr std::string_view kPathLead = "The Path:  \"";

void showMessage(MenuEditor& editor, std::vector<std::string> texts) {
  ui::tellError(editor.context.tk(), std::move(texts), 1, 1);
}

bool emptyRecord(const MenuEditor& editor) {
  for (int f = 1; f <= kLastTestedField; ++f)
    if (!editor.field(f).empty()) return false;
  return true;
}

// The letter of the first filled piece that COMMAND LINE ORDER leaves out.
char missingPieceLetter(const MenuEditor& editor) {
  const std::string& order = editor.field(profile::kOrder);
  for (int f = kFirstPieceField; f <= kLastPieceField; ++f) {
    const char letter = editor.mode.field(f).pieceLetter;
    if (!editor.field(f).empty() && order.find(letter) == std::string::npos) return letter;
  }
  return 0;
}

bool directoryExists(MenuEditor& editor, std::string directory) {
  if (!directory.empty() && directory.back() == '\\') directory.pop_back();
  return files::lookUpFile(editor.context.files, files::ScanKind::Directories, directory);
}

std::string programText(const MenuEditor& editor) {
  if (editor.mode.profiles) return editor.field(profile::kAssemblerProgram);
  return editor.field(utility::kProgram) + "." + editor.field(utility::kExtension);
}

bool programFound(MenuEditor& editor) {
  return checkProgram(editor.context.files, editor.field(editor.mode.programPathField),
                      editor.field(editor.mode.sourcePathField), programText(editor));
}

// Clears the mark rows under PARAMETERS; answers whether the text is valid,
// marking the first bad word when it is not.
bool parametersValid(MenuEditor& editor) {
  ui::Toolkit& tk = editor.context.tk();
  const EditorColours colours = editorColours(tk);
  const int col = editor.mode.valueColumn;
  const std::string blank(kMarkWidth, ' ');
  ui::FastPrint(tk, blank, kArrowRow, col, colours.box);
  ui::FastPrint(tk, blank, kMessageRow, col, colours.box);
  const std::string prefix = editor.field(utility::kExecutePath) + editor.field(utility::kProgram);
  const ParameterDescription description =
      describeParameters(editor.context, editor.field(utility::kParameters), editor.entry(), prefix);
  if (description.valid) return true;
  ui::FastPrint(tk, std::string(1, kUpArrow), kArrowRow, col - 1 + description.invalidColumn,
                colours.warning);
  ui::FastPrint(tk, invalidParameterText(description.invalidWord), kMessageRow, col, colours.warning);
  return false;
}

// The message of a missing path or program, then the choice that mends it:
// a missing source or initial path is chosen again, anything else (the
// program's directory included) by choosing the program file.
int failed(MenuEditor& editor, int field) {
  const bool path = field == editor.mode.sourcePathField;
  showMessage(editor,
              path ? missingPathLines(editor.field(field)) : missingProgramLines(programText(editor)));
  fileOrPathChoice(editor, path ? ChoiceForm::Path : ChoiceForm::ProgramFile);
  return field;
}

}  // namespace

std::vector<std::string> orderWarningLines(char letter) {
  return {"WARNING!  The FIELD DESIGNATOR:  \"" + std::string(1, letter) + "\" is missing",
          "from the COMMAND LINE ORDER Field."};
}

std::vector<std::string> missingPathLines(std::string_view path) {
  const std::string lead(kPathLead);
  if (path.size() <= kLongestOneLinePath) return {lead + std::string(path) + "\"", "does not exist."};
  return {lead + std::string(path.substr(0, kFirstPart)),
          std::string(lead.size() - 1, ' ') + std::string(path.substr(kFirstPart)) + "\"",
          path.size() > kLongestPath ? "is too long." : "does not exist."};
}

std::vector<std::string> missingProgramLines(std::string_view program) {
  return {"The Program:  \"" + std::string(program) + "\"", "does not exist, or is in the wrong directory."};
}

std::string invalidParameterText(std::string_view word) {
  std::string text = "[" + std::string(word) + "] is an invalid parameter";
  text.resize(kMarkWidth, ' ');
  return text;
}

int checkRecord(MenuEditor& editor) {
  if (emptyRecord(editor)) return 0;
  const EditorMode& mode = editor.mode;
  if (mode.profiles && !editor.orderWarned) {
    if (const char letter = missingPieceLetter(editor); letter != 0) {
      showMessage(editor, orderWarningLines(letter));
      editor.orderWarned = true;
      return profile::kOrder;
    }
  }
  for (int field = 1; field <= mode.fieldCount; ++field) {
    if (!mode.field(field).path || editor.field(field).empty()) continue;
    if (!directoryExists(editor, editor.field(field))) return failed(editor, field);
  }
  if (!mode.profiles && !parametersValid(editor)) return utility::kParameters;
  // Field 3 in both modes: the profile's program, the utility's execute path.
  if (!programFound(editor)) return failed(editor, 3);
  return 0;
}

}  // namespace workflow
