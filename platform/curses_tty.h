// The tty backend over ncursesw: display and keyboard/mouse input of one
// terminal.
//
// ncurses sets the terminal up (raw mode, no echo, the alternate screen,
// keypad mode) and decodes the keys terminfo names; the input decoder
// (tty_input.h) turns what ncurses reads into DOS keys, Alt chords and
// mouse events. Mouse reports are enabled here (button-event tracking with
// SGR reports) and decoded by the input decoder, not by ncurses.
//
// Needs the tty guard armed first (its signal handlers must be in
// place before ncurses looks, so ncurses installs none of its own).
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "curses_writer.h"
#include "tty_backend.h"
#include "tty_input.h"

// ncurses' types, without its macros in every includer.
struct screen;
struct _win_st;

namespace platform {

struct CursesOptions {
  int inputFd = 0;
  int outputFd = 1;
  std::string terminalType;  // $TERM when empty
  bool mouse = true;
  bool monochrome = false;
};

class CursesTty final : public TtyDisplay, public InputSource {
 public:
  // Throws std::runtime_error, with what the user can do, for an unknown
  // terminal type.
  explicit CursesTty(const CursesOptions& options);
  ~CursesTty() override;
  CursesTty(const CursesTty&) = delete;
  CursesTty& operator=(const CursesTty&) = delete;

  TtyWriter& writer() override { return *writer_; }
  bool utf8() const override { return utf8_; }
  std::string resetSequence() const override;
  void beep() override;
  void followSize() override;
  void lend() override;
  void takeBack() override;
  void close() override;

  int fd() const override { return options_.inputFd; }
  void read(std::vector<InputEvent>& events) override;
  std::optional<std::int64_t> deadline() const override { return decoder_.deadline(); }
  void restart() override;

 private:
  void teachKeys();
  void setMouseTracking(bool on) const;
  // Mouse tracking off, ncurses' modes undone, the shell's cursor shape:
  // the terminal as the shell had it, for lending and for closing.
  void giveBackToShell();

  CursesOptions options_;
  bool utf8_;
  std::FILE* input_ = nullptr;
  std::FILE* output_ = nullptr;
  screen* screen_ = nullptr;
  _win_st* keys_ = nullptr;  // a pad: reading from it never refreshes the screen
  std::unique_ptr<CursesWriter> writer_;
  TtyInputDecoder decoder_;
  bool lent_ = false;
  bool closed_ = false;
};

}  // namespace platform
