#include "workflow/dos_prompt.h"

#include "workflow/lent_terminal.h"
#include "platform/dos/host_names.h"
#include "platform/path_prefix.h"
#include "program/menu_sets.h"
#include "workflow/hand_off.h"
#include "workflow/tool_run.h"

namespace workflow {

namespace {

// The home's BIN folder on the host ("" when the home has none).
std::string homeBinDirectory(const WorkflowContext& context) {
  auto bin = context.files.drives.resolve(context.home() + "\\BIN");
  return bin && bin->kind == platform::dos::HostKind::Directory ? bin->host : std::string();
}

}  // namespace

void dosPrompt(WorkflowContext& context) {
  ui::Toolkit& tk = context.tk();
  context.run.pauseFlag = 0;
  // The assemblers and tools live there: `xasm DEMO.ASM` works at the prompt
  // (also the launcher's, which inherits it in lite mode).
  const platform::PathPrefix toolsFirst(homeBinDirectory(context));
  const std::string& currentDrive = context.files.currentDrive;
  const std::string home = directoryBackHome(context.home());
  if (context.liteMode) {
    handOff(context, CommandList{{}, {}, {}, currentDrive, home, {}}, context.run.pauseFlag);
    return;
  }
  {
    const LentTerminal lent(context, {15, 0});
    runOnLentTerminal(context, {}, [&] {
      // The host shell looks like any other: say how to get back.
      context.commands.run("ECHO " + std::string(kDosPromptReturnHint));
      context.commands.run("");  // the interactive command processor, until the user leaves it
      context.commands.run(currentDrive);
      context.commands.run(home);
    });
  }
  program::SelectMainSet(tk, context.menus(), context.settings(), context.strings());
}

}  // namespace workflow
