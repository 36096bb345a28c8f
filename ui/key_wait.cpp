// key wait: a prompt on the status line until a key or a mouse button.
#include "platform/keyboard.h"
#include "ui/dialogs.h"
#include "mouse_look.h"
#include "ui/primitives.h"

namespace ui {

platform::Key keyWait(Toolkit& tk, std::string_view message, StatusMode mode) {
  SaveBottomLines(tk);
  if (tk.statusLine) tk.statusLine(message.empty() ? kAnyKeyPrompt : message, mode);
  forgetClicks(tk, tk.mouseFlag);
  platform::Key key;
  for (;;) {
    key = tk.pc.readKey();
    if (key) break;
    // A button down, or a click that came and went since the last look.
    const MouseSample mouse = lookAtMouse(tk, tk.mouseFlag);
    if (mouse.buttons != 0 || mouse.leftPresses > 0 || mouse.rightReleases > 0) {
      key = platform::Key::character(platform::key::kEscape);
      break;
    }
  }
  RestoreSaved(tk);
  return key;
}

}  // namespace ui
