// The link between the environment and the development workflow: it owns
// the workflow's session (its command processor and the flags of a run),
// carries out the environment's workflow commands with it and answers the
// calls that go up from the terminal and the workflow (terminal::CallsUp),
// for as long as it lives; it lives as long as the environment.
#pragma once

#include <string>
#include <vector>

#include "environment.h"
#include "workflow/workflow_session.h"

namespace environment {

class WorkflowLink : public WorkflowCommands, private terminal::CallsUp {
 public:
  // `arguments`: korvidan's command-line arguments, handed on to the chain launcher.
  WorkflowLink(Environment& env, std::vector<std::string> arguments);
  WorkflowLink(const WorkflowLink&) = delete;
  WorkflowLink& operator=(const WorkflowLink&) = delete;
  ~WorkflowLink();

  workflow::WorkflowContext& context() { return session_.context(); }

  void loadProfileFile() override;
  bool saveProfileFile() override;
  void readHandOff() override;
  void createNewSource() override;
  void assemble() override;
  void dosPrompt() override;
  void edit(int item) override;
  void editFile(const std::string& dosPath) override;
  void editUtilities() override;
  void runUtility(int item) override;
  void cpuMcu(int item) override;

 private:
  void buildWorkingCopy(int slot) override;
  void saveConfiguration() override;

  Environment& env_;
  workflow::WorkflowSession session_;
};

}  // namespace environment
