// The message table of the program-wide error handler: by DOS error
// number, the text around the device name and whether the program can go
// on. Numbers outside the table are fatal with a numbered message.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform::dos {

enum class ErrorKind {
  Continuable,  // message, key wait, the caller tests the last error number
  Silent,       // no message; the caller tests the last error number
  Fatal,        // message, key wait, emergency exit
};

struct ErrorMessage {
  int number;
  std::string_view before;  // text before the device name (or the configuration path)
  std::string_view after;   // text after it
  ErrorKind kind;
  bool namesConfiguration = false;  // the configuration path stands where the device would
};

inline constexpr std::array kErrorMessages = {
    ErrorMessage{7, "Out of memory ", ".  Press any key to exit KORVIDANE.", ErrorKind::Fatal},
    ErrorMessage{25, "Device fault:  ", ".  Press any key to continue.", ErrorKind::Continuable},
    ErrorMessage{53, "Couldn't find ", ".  Press any key to exit KORVIDANE.", ErrorKind::Fatal, true},
    ErrorMessage{57, "Device I/O Error in ", ".  Press any key to continue.", ErrorKind::Continuable},
    ErrorMessage{61, "Disk full in ", ".  Press any key to continue.", ErrorKind::Continuable},
    ErrorMessage{64, "Bad file name:  ", ".  Press any key to continue.", ErrorKind::Continuable},
    ErrorMessage{67, "Too many files:  ", ".  Press any key to continue.", ErrorKind::Continuable},
    ErrorMessage{68, "Device:  ", " unavailable.  Press any key to continue.", ErrorKind::Continuable},
    ErrorMessage{71, "Disk in ", " not ready.  Press any key to continue.", ErrorKind::Continuable},
    ErrorMessage{72, "Disk-media error in ", " not ready.  Press any key to continue.", ErrorKind::Continuable},
    ErrorMessage{76, "", "", ErrorKind::Silent},
};

constexpr bool errorMessagesAscending() {
  for (std::size_t i = 1; i < kErrorMessages.size(); ++i) {
    if (kErrorMessages[i - 1].number >= kErrorMessages[i].number) return false;
  }
  return true;
}
static_assert(errorMessagesAscending(), "the message table is kept in ascending order of numbers");

ErrorKind errorKind(int number);

// The message shown for an error; empty for a silent one.
std::string errorMessage(int number, std::string_view device, std::string_view configurationPath);

}  // namespace platform::dos
