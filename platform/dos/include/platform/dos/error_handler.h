// The program-wide handler of trapped errors: the one place where a DOS
// error becomes something the user sees.
//
// trap() records the number as the last error number and acts by the
// message table: a continuable error shows its message and waits for a key
// or a mouse button, then returns so the caller goes on and tests
// lastError(); a silent one (76) only records; a fatal one shows its message,
// waits, and takes the emergency exit. While a Quiet scope is alive (the
// drive count of start-up) errors are only recorded.
//
// Showing: the environment sets a message hook (its status line in mode -1
// and its key wait); until then the handler writes the message in yellow on
// red on the last screen row of video memory and waits through the Pc.
// Emergency exit: the exit hook runs first (the environment closes the
// serial port and ends a capture), then the screen is cleared in bright
// white on black, the terminal is handed back (Pc::suspend restores it) and
// the process ends with status 1.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "platform/pc.h"

namespace platform::dos {

class ErrorHandler {
 public:
  static constexpr int kExitStatus = 1;
  using MessageHook = std::function<void(std::string_view message)>;
  using ExitHook = std::function<void()>;

  explicit ErrorHandler(Pc& pc) : pc_(pc) {}

  void setMessageHook(MessageHook hook) { showMessage_ = std::move(hook); }
  void setExitHook(ExitHook hook) { beforeExit_ = std::move(hook); }
  // Named by the "Couldn't find" message of error 53.
  void setConfigurationPath(std::string path) { configurationPath_ = std::move(path); }

  // `device` is the drive or file the error concerns ("C:", "COM1").
  void trap(DosError error, std::string_view device = {});
  // Traps a failed status; true when it succeeded.
  bool check(Status status, std::string_view device = {});

  int lastError() const { return lastError_; }
  void clearLastError() { lastError_ = 0; }

  [[noreturn]] void emergencyExit();

  class Quiet {
   public:
    explicit Quiet(ErrorHandler& handler) : handler_(handler), was_(handler.quiet_) { handler.quiet_ = true; }
    ~Quiet() { handler_.quiet_ = was_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

   private:
    ErrorHandler& handler_;
    bool was_;
  };

 private:
  void show(std::string_view message);
  void showOnLastRow(std::string_view message);
  void waitForKeyOrButton();
  void mouseFunction(std::uint16_t function);

  Pc& pc_;
  MessageHook showMessage_;
  ExitHook beforeExit_;
  std::string configurationPath_;
  int lastError_ = 0;
  bool quiet_ = false;
};

}  // namespace platform::dos
