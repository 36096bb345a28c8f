#include "workflow_link.h"

#include "configuration.h"
#include "files/source_selection.h"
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

constexpr int kEditUtilities = 1;  // the utilities' own numbering: item 1 edits them

bool profileSelected(const workflow::WorkflowContext& ctx) {
  return program::selectedProfileEntry(ctx.settings()).has_value();
}

void sourceCommand(Environment& env, workflow::WorkflowContext& ctx, program::Command command) {
  switch (command) {
    case program::Command::CreateSource:
      return workflow::createNewSourceFile(ctx);
    case program::Command::SelectSources: {
      files::SourceContext sources{env.tk, env.settings, env.strings, env.files};
      return files::selectExistingSourceFiles(sources, env.menus);
    }
    case program::Command::Assemble:
      return workflow::assembleCurrentSourceFiles(ctx);
    case program::Command::DosPrompt:
      return workflow::dosPrompt(ctx);
    default:
      return;
  }
}

}  // namespace

WorkflowLink::WorkflowLink(Environment& env, std::vector<std::string> arguments)
    : env_(env),
      session_(env.terminal, env.files, env.tree, env.startup.liteMode, env.line, std::move(arguments)) {
  workflow::WorkflowContext& ctx = session_.context();
  env.terminal.up = this;

  EnvironmentHooks& hooks = env.hooks;
  hooks.loadProfileFile = [&ctx](Environment&) {
    if (profileSelected(ctx)) workflow::loadProfileFile(ctx, ctx.selectedProfile());
  };
  hooks.saveProfileFile = [&ctx](Environment&) {
    if (profileSelected(ctx)) workflow::saveProfileFile(ctx, ctx.selectedProfile());
  };
  hooks.readHandOff = [&ctx](Environment&) { workflow::readBackHandOff(ctx); };
  hooks.sourceCommand = [&ctx](Environment& e, program::Command command) { sourceCommand(e, ctx, command); };
  hooks.editorCommand = [&ctx](Environment&, int item) { workflow::editMenuAction(ctx, item); };
  hooks.editFile = [&ctx](Environment&, const std::string& path) { workflow::editMenuAction(ctx, 1, path); };
  hooks.utilitiesCommand = [&ctx](Environment&, int item) {
    if (item == kEditUtilities) {
      workflow::editUtilitiesMenu(ctx);
    } else {
      workflow::runUtility(ctx, item);
    }
  };
  hooks.cpuMcuCommand = [&ctx](Environment&, int item) { workflow::cpuMcuMenuAction(ctx, item); };
}

WorkflowLink::~WorkflowLink() { env_.terminal.up = nullptr; }

void WorkflowLink::buildWorkingCopy(int slot) { workflow::buildWorkingCopy(session_.context(), slot); }

void WorkflowLink::saveConfiguration() { saveConfigurationCommand(env_); }

}  // namespace environment
