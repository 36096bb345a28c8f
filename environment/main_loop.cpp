#include "main_loop.h"

#include "dispatcher.h"
#include "menu_bar_step.h"
#include "terminal/terminal_step.h"
#include "ui/primitives.h"

namespace environment {

int runMainLoop(Environment& env) {
  ui::Toolkit& tk = env.tk;
  for (;;) {
    ui::MouseShow(tk, tk.mouseFlag);
    const MenuChoice choice = menuBarStep(env, Bar::Main);
    if (dispatch(env, choice) == Outcome::Exit) {
      ui::MouseHide(tk, tk.mouseFlag);
      return env.exitProblem.empty() ? 0 : 1;
    }
    // The serial driver's news (a device unplugged or back) shows at once,
    // and for a whole second before the summary's refresh takes the row back.
    if (terminal::showPortNews(env.terminal))
      env.terminalState.lastRefreshTime = env.pc.secondsSinceMidnight();
    // Nothing received and nothing sent: sleep until a key, a mouse
    // report, serial data or the next clock tick.
    if (!terminal::terminalStep(env.terminal)) env.pc.waitForEvent();
  }
}

}  // namespace environment
