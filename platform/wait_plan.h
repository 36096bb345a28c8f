// How long an empty poll sleeps: the waiting rule in one pure function.
//
// An empty poll sleeps until the next event (terminal input, a wake() from
// another thread, a signal) or the earliest deadline something has a reason
// for:
// - a caller's, given by Pc::wakeAfter (a key wait's time-out);
// - an input source's (a lone ESC becomes the Esc key after the ESC delay);
// - a held mouse button: the scroll arrows repeat while it is down, so the
//   loops that poll it keep their pace;
// - a held Alt's release: a chord's letter reaches the buffer when the hold
//   runs out (Keyboard::altReleaseDue), so a loop waiting for keys reads it
//   then, not at the next second;
// - something just happened (input, a wake-up, the terminal given back, a
//   paced sleep): for a moment after it sleeps are as short as a held
//   one's. A DOS-style loop is only known as waiting when it repeats a
//   question, and the one-shot looks of a program at work (a list clearing
//   the mouse counters a menu just read) can repeat one by chance; they
//   then cost a frame, not a second;
// - the clock: the loops of the DOS design refresh the menu-bar clock and
//   the status line when they see a second pass, so no sleep lasts longer
//   than a second. The margin makes each wake-up come a full second after
//   the previous look at the clock.
// Nothing else wakes an idle program.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

struct WaitReasons {
  std::int64_t nowMs = 0;
  int requestedMs = -1;  // what idle() was given; below 0: no limit of its own
  std::optional<std::int64_t> callerDeadlineMs = std::nullopt;
  std::optional<std::int64_t> inputDeadlineMs = std::nullopt;
  std::optional<std::int64_t> altReleaseDeadlineMs = std::nullopt;
  bool held = false;     // a mouse button
  bool stirred = false;  // input, a wake-up, a resume or a paced sleep just now
};

inline constexpr int kClockMilliseconds = 1001;
inline constexpr int kHeldMilliseconds = 20;

// The poll() time-out in milliseconds (0 or more).
int sleepMilliseconds(const WaitReasons& reasons);

// The deadline, in the loop's milliseconds, for a held Alt due to be let go
// at `dueSeconds` of the PC's clock, which now reads `clockSeconds`. A
// clock that went back (midnight) has it due at once, as the keyboard
// counts it.
std::int64_t altReleaseDeadlineMs(std::int64_t nowMs, double clockSeconds, double dueSeconds);

}  // namespace platform
