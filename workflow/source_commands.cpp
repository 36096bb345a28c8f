#include "workflow/source_commands.h"

#include "files/file_lookup.h"
#include "files/file_name_check.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/file.h"
#include "terminal/name_box.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"
#include "workflow/editor_command.h"

namespace workflow {

namespace {

constexpr int kTop = 2;
constexpr int kLeft = 3;
constexpr int kFillCharacter = 176;
// The second button of the replace box; the first is NO.
constexpr int kYes = 2;
constexpr int kSourceFileItem = 2;  // Edit > View/Edit Current Source File

// Asks for a name in the box under the File title; empty after Escape.
std::string askName(WorkflowContext& context) {
  ui::Toolkit& tk = context.tk();
  const ui::NamedColours& c = tk.colours;
  const std::string directory =
      terminal::centredDirectory(context.strings().field(program::entry::kSource, 1));
  const int w = static_cast<int>(directory.size());
  ui::MouseHide(tk, tk.mouseFlag);
  ui::SaveBarLine(tk);
  ui::HighlightBarTitle(tk, " File ", "Enter Source Filename");
  ui::DrawBox(tk, "", 0, kTop, kLeft, kTop + 4, w + 4, ui::on(c.blue, c.white), ui::Frame::Single,
              ui::kShadow);
  ui::FastPrint(tk, directory, kTop + 1, kLeft + 1, ui::on(c.brightWhite, c.black));
  ui::FastPrint(tk, "\xC3" + std::string(static_cast<std::size_t>(w), '\xC4') + "\xB4", kTop + 2, kLeft,
                ui::on(c.blue, c.white));
  ui::MouseShow(tk, tk.mouseFlag);
  ui::FieldEdit edit = ui::GETFIELD(tk,
                                    {.row = kTop + 3,
                                     .col = kLeft + 1,
                                     .maxLen = kNameLength,
                                     .inputClass = "X",
                                     .fillChar = kFillCharacter,
                                     .editAttr = ui::on(c.brightWhite, c.blue),
                                     .doneAttr = ui::on(c.brightWhite, c.blue),
                                     .startInInsert = true,
                                     .mouseFlag = tk.mouseFlag},
                                    "");
  ui::RestoreSaved(tk);
  return edit.exitKey == "\x1b" ? std::string() : edit.text;
}

bool replaceExisting(WorkflowContext& context, const std::string& name) {
  ui::MessageLines lines{};
  lines[1] = "Replace Existing";
  lines[2] = "\"" + name + "\" ?";
  std::string buttons = "  <NO>    <YES>  ";
  // The box opens on NO, and a result other than kYes counts as a refusal.
  int choice = 1;
  ui::ChoiceBox(context.tk(), 0, 0, ui::ChoiceBoxType::Centred, lines, 2, buttons, choice);
  return choice == kYes;
}

}  // namespace

// The name is appended to the source directory, so anything that could lead out of it is refused:
// a separator, "." or "..".
bool isPlainFileName(std::string_view name) {
  return name != "." && name != ".." && name.find_first_of("\\/") == std::string_view::npos &&
         platform::dos::isValidNameComponent(name);
}

bool isSourceFileName(std::string_view name) {
  if (!isPlainFileName(name) || name.find(' ') != std::string_view::npos) return false;
  const std::size_t dot = name.find('.');
  const std::size_t stem = dot == std::string_view::npos ? name.size() : dot;
  if (stem == 0 || stem > kLongestStem) return false;
  if (dot == std::string_view::npos) return true;
  const std::string_view extension = name.substr(dot + 1);
  return extension.size() <= kLongestExtension && extension.find('.') == std::string_view::npos;
}

std::string withDefaultExtension(std::string_view name, std::string_view sourceFilter) {
  std::string named(name);
  if (named.find('.') != std::string::npos) return named;
  // The filter's extension when it names one ("*.S" gives ".S"), else ".ASM".
  std::string_view filter = sourceFilter.substr(0, sourceFilter.find(' '));
  const std::size_t dot = filter.rfind('.');
  const std::string_view extension = dot == std::string_view::npos ? std::string_view() : filter.substr(dot + 1);
  const bool usable = !extension.empty() && extension.size() <= kLongestExtension &&
                      extension.find_first_of("*?") == std::string_view::npos;
  return named + (usable ? "." + std::string(extension) : std::string(kDefaultSourceExtension));
}

void createNewSourceFile(WorkflowContext& context) {
  ui::Toolkit& tk = context.tk();
  ui::SaveScreen(tk);
  for (;;) {
    const std::string typed = askName(context);
    if (typed.empty()) {
      ui::FastPrint(tk, " File ", 1, 3, ui::on(tk.colours.black, tk.colours.white));
      ui::RestoreSaved(tk);
      break;
    }
    // Assemble, the derived names and the file lists work on 8.3 names:
    // one they could not use is refused here, before the file exists.
    if (!isSourceFileName(typed)) {
      ui::keyWait(tk, files::kIllegalFileName, ui::StatusMode::ErrorAlways);
      continue;
    }
    const std::string name = withDefaultExtension(typed, context.strings().field(program::entry::kSource, 3));
    const std::string path = context.strings().field(program::entry::kSource, 1) + name;
    if (files::lookUpFile(context.files, files::ScanKind::Files, path) && !replaceExisting(context, name))
      continue;
    context.strings().field(program::entry::kSource, 2) = name;
    auto file = platform::dos::File::open(context.files.drives, path, platform::dos::File::Mode::Create);
    const std::string device = terminal::driveOf(context.files.drives, path);
    if (context.files.errors.check(file.status(), device)) context.files.errors.check(file->close(), device);
    ui::RestoreSaved(tk);
    editMenuAction(context, kSourceFileItem);
    break;
  }
  updateDerivedNames(context);
}

}  // namespace workflow
