#include "workflow_link.h"

#include "configuration.h"
#include "program/selected_profile.h"
#include "workflow/assemble.h"
#include "workflow/dos_prompt.h"
#include "workflow/editor_command.h"
#include "workflow/hand_off.h"
#include "workflow/menu_editor.h"
#include "workflow/profile_file.h"
#include "workflow/profile_select.h"
#include "workflow/source_commands.h"
#include "workflow/tool_run.h"
#include "workflow/working_copy.h"

namespace environment {

namespace {

// Checked before ctx.selectedProfile() is used, since there may be no selection.
bool profileSelected(const workflow::WorkflowContext& ctx) {
  return program::selectedProfileEntry(ctx.settings()).has_value();
}

}  // namespace

WorkflowLink::WorkflowLink(Environment& env, std::vector<std::string> arguments)
    : env_(env),
      session_(env.terminal, env.files, env.tree, env.startup.liteMode, env.line, std::move(arguments)) {
  env.terminal.up = this;
  env.workflow = this;
}

WorkflowLink::~WorkflowLink() {
  env_.terminal.up = nullptr;
  env_.workflow = nullptr;
}

void WorkflowLink::loadProfileFile() {
  workflow::WorkflowContext& ctx = context();
  if (profileSelected(ctx)) workflow::loadProfileFile(ctx, ctx.selectedProfile());
}

bool WorkflowLink::saveProfileFile() {
  workflow::WorkflowContext& ctx = context();
  return !profileSelected(ctx) || workflow::saveProfileFile(ctx, ctx.selectedProfile());
}

void WorkflowLink::readHandOff() { workflow::readBackHandOff(context()); }
void WorkflowLink::createNewSource() { workflow::createNewSourceFile(context()); }
void WorkflowLink::assemble() { workflow::assembleCurrentSourceFiles(context()); }
void WorkflowLink::dosPrompt() { workflow::dosPrompt(context()); }
void WorkflowLink::edit(int item) { workflow::editMenuAction(context(), item); }
void WorkflowLink::editFile(const std::string& dosPath) { workflow::editMenuAction(context(), 1, dosPath); }
void WorkflowLink::editUtilities() { workflow::editUtilitiesMenu(context()); }
void WorkflowLink::runUtility(int item) { workflow::runUtility(context(), item); }
void WorkflowLink::cpuMcu(int item) { workflow::cpuMcuMenuAction(context(), item); }

void WorkflowLink::buildWorkingCopy(int slot) { workflow::buildWorkingCopy(session_.context(), slot); }

void WorkflowLink::saveConfiguration() { saveConfigurationCommand(env_); }

}  // namespace environment
