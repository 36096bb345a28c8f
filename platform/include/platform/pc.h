// The PC: the one seam between the system and the machine.
//
// Everything the DOS design took from the hardware and the BIOS (video
// memory, keyboard buffer and flags, the mouse driver, the clock, the beep)
// is reached through this interface. The terminal backend implements it over
// ncursesw; the headless backend implements it in memory for tests. Nothing
// above platform/ includes a terminal or Linux header.
//
// Waiting. The DOS design polls. A poll that finds nothing calls idle(),
// which flushes the screen and sleeps until the next event (terminal input,
// a wake() from another thread such as the serial receiver, a signal) or
// the next deadline something has a reason for (wait_plan.h: a caller's
// wakeAfter(), a lone ESC to decide, a held mouse button, a held Alt's
// release, the clock's second), so an idle program uses no CPU and wakes
// about once a second, while a pending event is returned at once.
#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/video_memory.h"

namespace platform {

class Pc {
 public:
  // What idle() is given after an empty poll: sleep until the next event or
  // deadline, however long that is.
  static constexpr int kUntilNextEvent = -1;
  static constexpr double kTicksPerSecond = 1193182.0 / 65536.0;  // 18.2 Hz

  virtual ~Pc() = default;
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  VideoMemory& video() { return video_; }
  Keyboard& keyboard() { return keyboard_; }
  MouseDriver& mouse() { return mouse_; }

  // Adapter code: 4 (VGA) on a colour display, 0 (monochrome) otherwise.
  virtual int adapterCode() const = 0;
  // 25, 43 or 50 rows; the video memory is resized and cleared.
  virtual void setScreenRows(int rows) { video_.setRows(rows); }

  // Moves pending terminal input into the keyboard and mouse models without
  // waiting, and sends the screen when a frame's time has passed.
  virtual void pollInput() = 0;
  // Sends the screen, then waits for an event, the next deadline, or at
  // most `milliseconds` (none with kUntilNextEvent).
  virtual void idle(int milliseconds) = 0;
  // Sleeps as an empty poll does: until the next event or deadline.
  void waitForEvent() { idle(kUntilNextEvent); }
  // A caller's reason to be woken (a time-out, a pacing step): sleeps end
  // no later than `seconds` from now. The earliest counts; it is forgotten
  // once passed. A backend whose clock moves in fixed steps ignores it.
  virtual void wakeAfter(double seconds) { (void)seconds; }
  // Ends a running idle() from any thread.
  virtual void wake() = 0;
  // Sends the changed cells of video memory to the display now.
  virtual void flush() = 0;

  // Clock: BIOS ticks since midnight, seconds since midnight (with
  // fractions), the local date and time, real sleeps for pacing.
  virtual std::uint32_t ticks() = 0;
  virtual double secondsSinceMidnight() = 0;
  virtual std::tm localTime() = 0;
  virtual void sleep(double seconds) = 0;
  virtual void beep() = 0;

  // Hands the terminal to an outside program and takes it back; resume()
  // redraws the whole screen from video memory.
  virtual void suspend() = 0;
  virtual void resume() = 0;

  // --- polls with the waiting rule (shared by every backend) ---

  // True when a key waits; an empty poll idles first and looks again.
  bool keyWaiting();
  // The next key (Keyboard::readKey), after keyWaiting(): none when nothing waits.
  Key readKey();
  // DOS read without echo: waits for the next key byte.
  std::uint8_t readKeyByte();
  // The driver's polls (MouseDriver::status, takePresses, takeReleases)
  // after the terminal's input is taken in; a poll that shows nothing new
  // idles first, so a loop waiting for a release sleeps.
  MouseDriver::Status mouseStatus();
  MouseDriver::Clicks mousePresses(int button);
  MouseDriver::Clicks mouseReleases(int button);
  // Any driver function in its register form, with the same rule for polls.
  void mouseCall(std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx, std::uint16_t& dx);

 protected:
  // When an empty poll idles. A loop of the DOS design looks at several
  // things per pass (keys, then buttons, then press and release counts) and
  // some are one-shot queries; on a real host, where an idle is a real sleep,
  // a poll idles only when it asks again what it asked since the last idle,
  // so a quiet loop sleeps once per pass and a single query never sleeps.
  // The headless PC idles on every empty poll: its idles deliver the script.
  enum class EmptyPolls { IdleWhenRepeated, IdleAlways };

  // A chord's Alt is let go on the PC's own clock, so a screen that never
  // looks at the keyboard flags still gets its keys. The keyboard asks the
  // clock only when a key arrives or is read, never while a PC is being
  // built, so the virtual call always reaches the finished backend.
  explicit Pc(int rows = 25, bool mousePresent = false, EmptyPolls emptyPolls = EmptyPolls::IdleAlways)
      : video_(rows), mouse_(mousePresent), emptyPolls_(emptyPolls) {
    keyboard_.setClock([this] { return secondsSinceMidnight(); });
  }
  // For idle(): every poll counts as new again.
  void forgetPolls() { askedSinceIdle_.clear(); }

 private:
  // True when the empty poll `what` should idle now.
  bool idleFor(int what);
  void idleAfterEmptyPoll(int what);
  // Takes the input in and, when the mouse poll `what` would show nothing
  // new, idles and takes it in again.
  void beforeMousePoll(int what);

  VideoMemory video_;
  Keyboard keyboard_;
  MouseDriver mouse_;
  EmptyPolls emptyPolls_;
  std::vector<int> askedSinceIdle_;
};

}  // namespace platform
