#include "terminal/terminal_context.h"

#include "platform/dos/error_messages.h"
#include "ui/dialogs.h"

namespace terminal {

platform::Key keyNow(ui::Toolkit& tk) {
  tk.pc.pollInput();
  return tk.pc.keyboard().readKey();
}

void TerminalContext::showHeldStatus(std::string_view message, ui::StatusMode mode, double seconds) const {
  showStatus(message, mode);
  state.noticeHeldUntil = tk.pc.secondsSinceMidnight() + seconds;
}

void TerminalContext::setMainItemState(int menu, int item, int itemState) const {
  // Items count from 1. Another loaded menu set must stay untouched, as the same numbers would
  // mark an unrelated item there.
  if (menus.menuSet != ui::kMainSet || menu < 1 || menu > ui::MenuArrays::kMenus || item < 1 ||
      item > ui::MenuArrays::kItems)
    return;
  menus.itemState[static_cast<std::size_t>(menu)][static_cast<std::size_t>(item)] = itemState;
}

void reportFileError(TerminalContext& ctx, platform::dos::DosError error, std::string_view path) {
  const int number = platform::dos::number(error);
  const std::string device = driveOf(ctx.drives, path);
  if (platform::dos::errorKind(number) != platform::dos::ErrorKind::Fatal) {
    ctx.errors.trap(error, device);
    return;
  }
  {
    // A fatal error is only recorded with the handler; the block ends the quiet state before the
    // message below waits for a key.
    platform::dos::ErrorHandler::Quiet recordOnly(ctx.errors);
    ctx.errors.trap(error, device);
  }
  const std::string message = "Cannot use " + std::string(path) + " (error " + std::to_string(number) +
                              ").  Press any key to continue.";
  ui::keyWait(ctx.tk, message, ui::StatusMode::ErrorAlways);
}

std::string portNameOf(const TerminalContext& ctx) {
  const std::string& port = ctx.strings.field(program::entry::kComm, 1);
  return port.substr(0, port.find(':'));
}

std::string driveOf(const platform::dos::Drives& drives, std::string_view dosPath) {
  // "C:\A.TXT" gives "C:"; a path without a drive takes the default one.
  if (dosPath.size() >= 2 && dosPath[1] == ':') return std::string(dosPath.substr(0, 2));
  return std::string(1, drives.defaultDrive()) + ":";
}

}  // namespace terminal
