// What the workflow keeps beside the environment's own objects: the
// command processor its runs go through, the flags of a run and the
// command-line arguments handed to the launcher, together with the context
// built over them. The environment holds one for the whole run.
#pragma once

#include <string>
#include <vector>

#include "platform/dos/command_processor.h"
#include "workflow/workflow_context.h"

namespace workflow {

class WorkflowSession {
 public:
  WorkflowSession(terminal::TerminalContext& terminal, files::FileContext& files, files::TreeTable& tree,
                  bool& liteMode, platform::serial::LineSettings& line, std::vector<std::string> arguments)
      : commands_(files.drives, &terminal.tk.pc), start_{std::move(arguments)}, context_{terminal, files,
                                                                                         tree,     commands_,
                                                                                         run_,     liteMode,
                                                                                         line,     start_,
                                                                                         {}} {}
  WorkflowSession(const WorkflowSession&) = delete;
  WorkflowSession& operator=(const WorkflowSession&) = delete;

  WorkflowContext& context() { return context_; }

 private:
  platform::dos::CommandProcessor commands_;
  RunState run_;
  StartValues start_;
  WorkflowContext context_;
};

}  // namespace workflow
