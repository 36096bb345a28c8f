// The environment's commands that the development workflow carries out:
// the profile files, the hand-off read back on a resumed start, the source
// commands, the editor, the utilities and the CPU/MCU menu. The link owns
// the workflow's session (its command processor and the flags of a run)
// and fills the environment's hooks with it; it lives as long as the
// environment. It also answers the calls that go up from the terminal and
// the workflow (terminal::CallsUp) for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "environment.h"
#include "workflow/workflow_session.h"

namespace environment {

class WorkflowLink : private terminal::CallsUp {
 public:
  // `arguments`: korvidan's command-line arguments, handed on to the chain launcher.
  WorkflowLink(Environment& env, std::vector<std::string> arguments);
  WorkflowLink(const WorkflowLink&) = delete;
  WorkflowLink& operator=(const WorkflowLink&) = delete;
  ~WorkflowLink();

  workflow::WorkflowContext& context() { return session_.context(); }

 private:
  void buildWorkingCopy(int slot) override;
  void saveConfiguration() override;

  Environment& env_;
  workflow::WorkflowSession session_;
};

}  // namespace environment
