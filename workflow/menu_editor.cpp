/*
 * Runs one editing loop for both menus, whose entry points differ only in the mode they pass. The
 * surroundings are recorded and the colours set to 0 before the first drawing. Each pass then
 * shows the record, takes a command and carries it out, until Exit hands over to leave, which puts
 * the surroundings back.
 */
#include "workflow/menu_editor.h"

#include <algorithm>

#include "program/menu_sets.h"
#include "ui/primitives.h"
#include "menu_editor_commands.h"
#include "menu_editor_layout.h"
#include "workflow/working_copy.h"

namespace workflow {

namespace {

// What the editor changes for its own screen and gives back at EXIT.
struct EditorSurroundings {
  bool liteMode;
  int workBackground;
  int borderColour;
};

void leave(MenuEditor& editor, const EditorSurroundings& before) {
  WorkflowContext& context = editor.context;
  ui::Toolkit& tk = context.tk();
  // The menus' slots show the titles as they are now; the item states stay.
  if (context.menus().menuSet == ui::kMainSet)
    program::StoreMainStates(context.menus(), context.settings(), context.strings());
  ui::RedrawMenuBar(tk);
  // Edits may have changed the selected profile, so its working copy is built again; a number
  // outside the profiles is skipped.
  if (const int selected = context.selectedProfile(); selected >= 1 && selected <= program::kProfileCount)
    buildWorkingCopy(context, selected);
  tk.workBackground = before.workBackground;
  ui::SetBorderColour(tk, before.borderColour);
  context.liteMode = before.liteMode;
}

void runEditor(WorkflowContext& context, const EditorMode& mode) {
  ui::Toolkit& tk = context.tk();
  MenuEditor editor{context, mode};
  // Setting 200 at 25 starts at position 7; the clamp keeps other values within the positions.
  if (mode.profiles) editor.position = std::clamp(context.selectedProfile(), 1, kEditorPositions);
  // Taken before the colours change, or leave would restore 0.
  const EditorSurroundings before{context.liteMode, tk.workBackground, tk.pc.video().borderColour()};
  tk.workBackground = 0;
  ui::SetBorderColour(tk, 0);
  showBrowsingHint(editor);
  drawEditorScreen(editor);
  for (;;) {
    showRecord(editor);
    const std::optional<EditorCommand> command = chooseCommand(editor);
    if (!command) continue;
    if (*command == EditorCommand::Exit) break;
    runCommand(editor, *command);
  }
  leave(editor, before);
}

}  // namespace

void editCpuMcuMenu(WorkflowContext& context) { runEditor(context, kProfileMode); }

void editUtilitiesMenu(WorkflowContext& context) { runEditor(context, kUtilityMode); }

}  // namespace workflow
