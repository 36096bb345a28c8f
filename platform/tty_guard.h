// The one owner of the terminal's restoration, and of the wake-up pipe.
//
// The terminal backend changes the tty: its termios (through ncurses), the
// alternate screen, keypad mode, mouse tracking. The guard remembers how to
// undo that and does so on every way out: the backend's own shutdown, the
// emergency call, std::exit (atexit), std::terminate, and the signals that
// end a program (SIGINT, SIGTERM, SIGHUP, SIGQUIT and the fatal SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT), after which the signal is raised again
// with its default action so the exit status is the usual one (a signal the
// program was started with ignored, as under nohup, stays ignored). A signal
// handler may not call ncurses, so it writes a prepared reset string and the
// saved termios itself. While an outside program has the terminal, SIGINT
// and SIGQUIT are left to that program, as system() does.
//
// The guard also owns a self-pipe: SIGWINCH and wake() (from any thread)
// write a byte to it, so a poll() that watches it ends at once.
//
// One terminal at a time: arm() throws when a guard is already armed.
#pragma once

#include <functional>
#include <string>

namespace platform::tty_guard {

// Takes charge of the terminal on `fd`: saves its termios, installs the
// handlers. `restore` undoes everything in the normal (non-signal) way.
void arm(int fd, std::function<void()> restore);
// What a signal handler writes before resetting termios (mouse tracking
// off, attributes off, cursor on, keypad off, leave the alternate screen).
void setResetSequence(const std::string& sequence);
// Marks the terminal as lent to an outside program.
void setLent(bool lent);
// Puts the previous handlers back; nothing is restored.
void disarm();
// Restores the terminal now, once; later exits find nothing to do.
void restoreNow();

// The read end of the self-pipe, for poll().
int wakeFd();
// Ends a poll() on wakeFd(); async-signal-safe and thread-safe.
void wakeUp();
// Empties the self-pipe after a poll().
void drainWake();
// True once after each SIGWINCH.
bool takeResize();

}  // namespace platform::tty_guard
