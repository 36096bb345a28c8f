// Tty input decoding: the units ncurses reads, as DOS keys and mouse
// events.
//
// ncurses (keypad mode) turns the key sequences named by terminfo into
// KEY_* codes; every other byte reaches this decoder as it came. The decoder
// adds what terminfo cannot describe:
// - Alt chords: ESC followed by a key within the ESC delay (xterm with
//   metaSendsEscape, VTE, the Linux console, tmux), or a byte with the meta
//   bit set (xterm's eightBitInput in a non-UTF-8 locale, a console in meta
//   mode); in a UTF-8 locale a lead byte that starts no valid character.
// - Mouse reports, which the backend enables itself: SGR (ESC [ < b ; x ; y
//   M or m) and X10 (ESC [ M b x y, as tmux may forward them).
// - Text typed in UTF-8, mapped back to CP437.
// - Sequences ncurses did not know (focus reports, keys missing from the
//   terminfo entry) are dropped, never shown as stray letters.
//
// It is a pure function of its units and their arrival times (milliseconds
// on any steady clock): the backend calls expire() when the input is quiet,
// and deadline() says when a pending ESC must be decided.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "input_event.h"

namespace platform {

class TtyInputDecoder {
 public:
  struct Options {
    bool utf8 = true;             // the locale's character set
    int escDelayMs = 25;          // ESC + key closer than this is an Alt chord
    int sequenceTimeoutMs = 250;  // a mouse report cut off longer than this is dropped
  };

  TtyInputDecoder() : TtyInputDecoder(Options{}) {}
  explicit TtyInputDecoder(Options options) : options_(options) {}

  // One unit: a byte 0..255 or an ncurses KEY_* code (256 and above).
  void feed(int unit, std::int64_t nowMs);
  // Decides what silence since the last unit means: a lone ESC is the Esc
  // key, ESC [ or ESC O alone are Alt chords, a cut-off report is dropped.
  void expire(std::int64_t nowMs);
  // When expire() has something to decide; nullopt when nothing is pending.
  std::optional<std::int64_t> deadline() const;
  // The events decoded since the last call.
  std::vector<InputEvent> takeEvents();

 private:
  enum class State { Ground, Escape, EscapeIntro, Sequence, X10, Utf8 };

  void ground(int unit, std::int64_t nowMs);
  void escape(int unit, std::int64_t nowMs);
  void escapeIntro(int unit, std::int64_t nowMs);
  void sequence(int unit, std::int64_t nowMs);
  void x10(int unit, std::int64_t nowMs);
  void utf8(int unit, std::int64_t nowMs);

  void emit(InputEvent::Kind kind, std::uint8_t code = 0) { events_.push_back(InputEvent{kind, code}); }
  void emitChord(int byte);
  void emitMeta(int byte);
  void finishSequence(char final);
  void mouseReport(int b, int col, int row, bool sgr, bool release);
  void enter(State state, std::int64_t nowMs);

  Options options_;
  State state_ = State::Ground;
  std::int64_t since_ = 0;    // arrival of the unit that left Ground
  char intro_ = 0;            // '[' or 'O' after ESC
  std::string params_;        // parameter and intermediate bytes of a sequence
  std::vector<int> pending_;  // X10 report bytes, or a UTF-8 character's bytes
  int utf8Length_ = 0;
  std::vector<InputEvent> events_;
};

}  // namespace platform
