// Paths > Source File Filter and Upload File Filter: the source file filter (entry 38 field 3) and the upload
// file filter (entry 42 field 3), edited in a small box under the bar. The
// edited text is kept whatever key ended the editing.
#include <array>
#include <string>

#include "commands.h"
#include "program/menu_sets.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace environment {

namespace {

constexpr int kFieldLength = 12;
constexpr char kFillChar = '\xB0';  // ░
constexpr int kInsertCursor = 7;
constexpr int kOverwriteCursor = 1;

struct FilterItem {
  program::Command command;
  std::string_view message;
  int entry;
  int field;
};
constexpr std::array<FilterItem, 2> kFilters = {{
    {program::Command::SourceFilter, "Enter Source Filter", entry::kSource, 3},
    {program::Command::UploadFilter, "Enter Upload Filter", entry::kUpload, 3},
}};

}  // namespace

void filterCommand(Environment& env, program::Command command) {
  const FilterItem* filter = nullptr;
  for (const FilterItem& f : kFilters) {
    if (f.command == command) filter = &f;
  }
  if (filter == nullptr) return;
  ui::Toolkit& tk = env.tk;
  const ui::NamedColours& c = tk.colours;
  ui::MouseHide(tk, tk.mouseFlag);
  ui::HighlightBarTitle(tk, " Paths ", filter->message);
  ui::SaveScreen(tk);
  ui::DrawBox(tk, "", 0, 2, 42, 5, 57, ui::on(c.blue, c.white), ui::Frame::Single, ui::kShadow);
  std::string& stored = env.strings.field(filter->entry, filter->field);
  const std::string initial = stored;
  const int fieldAttr = ui::on(c.brightWhite, c.blue);
  stored = ui::GETFIELD(tk,
                        {.row = 4,
                         .col = 44,
                         .maxLen = kFieldLength,
                         .inputClass = "X",
                         .fillChar = static_cast<unsigned char>(kFillChar),
                         .editAttr = fieldAttr,
                         .doneAttr = fieldAttr,
                         .insertCursor = kInsertCursor,
                         .overwriteCursor = kOverwriteCursor,
                         .mouseFlag = tk.mouseFlag},
                        initial)
               .text;
  ui::RestoreSaved(tk);
  program::SelectMainSet(tk, env.menus, env.settings, env.strings);
}

}  // namespace environment
