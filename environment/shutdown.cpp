// File > Exit: the port closed, a running capture ended, the configuration
// saved (unless the start found it empty or cut short and nothing saved it
// since: zeros must not replace what the user had; a failed save makes the
// run end with a failure status), the screen handed back
// clean, and every drive's tree cache marked stale so that the next start
// reads the tree afresh.
#include "commands.h"
#include "configuration.h"
#include "files/tree_cache.h"
#include "terminal/capture.h"
#include "ui/primitives.h"

namespace environment {

namespace {
constexpr int kFullScreenRows = 25;
}  // namespace

void shutdown(Environment& env) {
  ui::Toolkit& tk = env.tk;
  if (tk.mouseFlag == 1) ui::mouse::reset(tk);
  ui::MouseHide(tk, tk.mouseFlag);
  env.port.close();
  terminal::endCapture(env.terminal);
  if (!env.startup.keepConfigurationAtExit && !saveConfigurationCommand(env))
    env.exitProblem = "what File > Exit saves could not all be written (" + env.startup.configurationPath +
                      " or the profile file); the old files stand";

  tk.console.setColours(tk.colours.white, tk.colours.black);
  ui::SetBorderColour(tk, tk.workBackground);
  tk.setScreenRows(kFullScreenRows);
  tk.console.fullWindow();
  tk.console.clearWindow();
  ui::SetBorderColour(tk, tk.colours.black);
  files::invalidateTreeCaches(env.files);
}

}  // namespace environment
