#include "emergency_exit.h"

#include "ui/dialogs.h"

namespace environment {

void installErrorHandling(Environment& env) {
  env.errors.setMessageHook(
      [&env](std::string_view message) { ui::keyWait(env.tk, message, ui::StatusMode::ErrorAlways); });
  env.errors.setExitHook([&env] {
    env.port.close();
    if (env.terminalState.captureFile) {
      // The program is ending on a fatal error: a close that fails has no
      // one left to tell, and what was written is already on the disk.
      (void)env.terminalState.captureFile->close();
      env.terminalState.captureFile.reset();
    }
    env.tk.pc.video().setBorderColour(env.terminalState.background);
    if (env.workflow) env.workflow->beforeEmergencyExit();
  });
}

}  // namespace environment
