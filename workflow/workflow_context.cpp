/*
 * Holds small operations on the shared workflow context: the start value of lite mode, reopening
 * the serial port and refreshing the derived file names.
 */
#include "workflow/workflow_context.h"

#include <algorithm>
#include <cctype>

#include "files/derived_names.h"
#include "terminal/comm_parameters.h"

namespace workflow {

bool StartValues::liteModeFromCommandLine() const {
  // Taken by value because it is upper-cased; "LM" counts anywhere in an argument, as in "/lm".
  for (std::string word : arguments) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
    if (word.find("LM") != std::string::npos) return true;
  }
  return false;
}

void reopenSerialPort(WorkflowContext& context) {
  // Starts from the current line settings and replaces them before the port opens with them.
  context.line = terminal::deriveLineSettings(context.strings(), context.line);
  context.terminal.port.close();
  context.terminal.port.open(context.line);
}

void updateDerivedNames(WorkflowContext& context) {
  files::updateDerivedNames(context.strings(), context.menus(), context.files);
}

void resetLiteMode(WorkflowContext& context) { context.liteMode = context.start.liteModeFromCommandLine(); }

}  // namespace workflow
