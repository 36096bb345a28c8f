// What the host loop needs from a tty backend: a display to draw on and
// sources of input events.
//
// The host loop (host_loop.h) owns waiting, wake-ups, resize and lending the
// terminal; a backend only knows its terminal library or protocol. A new
// tty backend implements these two interfaces (one file pair) and is
// chosen in makeTtyPc.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "input_event.h"
#include "tty_writer.h"

namespace platform {

class TtyDisplay {
 public:
  virtual ~TtyDisplay() = default;

  virtual TtyWriter& writer() = 0;
  virtual bool utf8() const = 0;
  // What a signal handler writes to put the terminal back (it may not call
  // the library): mouse off, attributes off, cursor on and its shape, keypad
  // off, leave the alternate screen.
  virtual std::string resetSequence() const = 0;
  virtual void beep() = 0;

  // The terminal changed size (SIGWINCH or a resize report).
  virtual void followSize() = 0;
  // Hands the terminal to an outside program, as the shell had it.
  virtual void lend() = 0;
  // Takes it back exactly as after opening; the next render repaints all.
  virtual void takeBack() = 0;
  // Puts the terminal back for good (normal exit path, not a signal).
  virtual void close() = 0;
};

class InputSource {
 public:
  virtual ~InputSource() = default;

  // The descriptor the host loop waits on; readable means input to decode.
  virtual int fd() const = 0;
  // Decodes what is waiting, without blocking, into `events`.
  virtual void read(std::vector<InputEvent>& events) = 0;
  // When silence must be decided (a lone ESC), in steadyMilliseconds();
  // nullopt when nothing pends.
  virtual std::optional<std::int64_t> deadline() const = 0;
  // Forgets anything half-decoded, as a fresh start (after the terminal was lent).
  virtual void restart() = 0;
};

// One opened tty: its display (whose writer knows whether it shows
// colours) and the input sources (owned by the display object or living as
// long).
struct TtyBackend {
  std::unique_ptr<TtyDisplay> display;
  std::vector<InputSource*> inputs;
};

}  // namespace platform
