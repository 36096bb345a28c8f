/*
 * Decides what a DOS error does to the user: recorded only, shown, or ending the program. trap()
 * looks up the kind of error, hides the mouse pointer and shows the text through showMessage_ or,
 * without one, on the last screen row. Then it either exits or brings the pointer back.
 */
#include "platform/dos/error_handler.h"

#include <cstdlib>
#include <vector>

#include "platform/dos/error_messages.h"

namespace platform::dos {

namespace {
constexpr std::uint8_t kYellowOnRed = 0x4E;
constexpr std::uint8_t kBrightWhiteOnBlack = 0x0F;
constexpr std::uint16_t kShowPointer = 1;
constexpr std::uint16_t kHidePointer = 2;
constexpr std::uint16_t kButtonStatus = 3;
}  // namespace

void ErrorHandler::trap(DosError error, std::string_view device) {
  if (error == DosError::None) return;
  const int number = platform::dos::number(error);
  // Recorded before the quiet and silent checks, so the number is kept even when nothing is shown;
  // None leaves the earlier value.
  lastError_ = number;
  if (quiet_) return;
  const ErrorKind kind = errorKind(number);
  if (kind == ErrorKind::Silent) return;
  mouseFunction(kHidePointer);
  show(errorMessage(number, device, configurationPath_));
  // Does not return, as emergencyExit() ends in std::exit.
  if (kind == ErrorKind::Fatal) emergencyExit();
  mouseFunction(kShowPointer);
}

bool ErrorHandler::check(Status status, std::string_view device) {
  trap(status.error(), device);
  return status.ok();
}

void ErrorHandler::show(std::string_view message) {
  if (showMessage_) {
    showMessage_(message);
    return;
  }
  showOnLastRow(message);
}

void ErrorHandler::showOnLastRow(std::string_view message) {
  VideoMemory& video = pc_.video();
  const int row = video.rows();
  std::vector<Cell> saved;
  for (int col = 1; col <= video.columns(); ++col) saved.push_back(video.at(row, col));
  for (int col = 1; col <= video.columns(); ++col) {
    const std::size_t i = static_cast<std::size_t>(col - 1);
    // Columns count from 1, the message from 0. A short message is padded with blanks, which hides
    // the old row, and a long one is cut at the edge.
    video.put(row, col, i < message.size() ? static_cast<std::uint8_t>(message[i]) : ' ', kYellowOnRed);
  }
  pc_.flush();
  waitForKeyOrButton();
  for (int col = 1; col <= video.columns(); ++col) video.at(row, col) = saved[static_cast<std::size_t>(col - 1)];
}

void ErrorHandler::waitForKeyOrButton() {
  for (;;) {
    if (pc_.keyWaiting()) {
      pc_.readKey();
      return;
    }
    std::uint16_t ax = kButtonStatus, bx = 0, cx = 0, dx = 0;
    pc_.mouseCall(ax, bx, cx, dx);
    if (bx != 0) return;
  }
}

void ErrorHandler::mouseFunction(std::uint16_t function) {
  std::uint16_t ax = function, bx = 0, cx = 0, dx = 0;
  pc_.mouseCall(ax, bx, cx, dx);
}

void ErrorHandler::emergencyExit() {
  if (beforeExit_) beforeExit_();
  mouseFunction(kHidePointer);
  pc_.video().clear(kBrightWhiteOnBlack);
  pc_.video().setCursor(1, 1);
  pc_.video().setBorderColour(0);
  pc_.flush();
  pc_.suspend();
  // std::exit does not unwind the stack, so local objects of the callers are not destroyed; work
  // that must still happen belongs in beforeExit_.
  std::exit(kExitStatus);
}

}  // namespace platform::dos
