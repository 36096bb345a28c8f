// The PC keyboard as the DOS design saw it: a buffer of key bytes and the
// BIOS keyboard-flags byte.
//
// An ASCII key is one byte; an extended key (arrows, F1..F12, ...) is a 0
// byte followed by its scan code. A terminal reports Alt+letter as one
// event, so the model plays it back as the PC saw it: the Alt bit goes up
// and the letter waits. A menu engine that clears the Alt bit then reads the
// letter as a plain letter, exactly as a letter typed while Alt was still
// down arrived after the engine had cleared the bit. F10 (and F9) alone set
// the Alt bit without a letter: they request the menu bar.
//
// Like a real key, the held Alt is let go: once it has been up for
// kAltHoldSeconds of the PC's clock without the program clearing it, it is
// released, and the letter reaches the buffer as the Alt+letter key a DOS
// program read (0 + the Alt scan code), or is dropped when that key has no
// such code; the menu-bar key arrives as itself (0 + 68 for F10). So a wait
// that never looks at the flags still gets every key.
// A Ctrl+C or Ctrl+\ typed meanwhile releases the held Alt at once: the user
// has let go of it, and the control key must never be held back.
//
// Filled by the platform backend, read by the program; single-threaded.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "platform/key.h"

namespace platform {

namespace key {
// ASCII codes the toolkit compares with.
inline constexpr std::uint8_t kCtrlC = 3;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEscape = 27;
inline constexpr std::uint8_t kCtrlBackslash = 28;
inline constexpr std::uint8_t kSpace = 32;
// Scan codes of extended keys (second byte after the 0).
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kF9 = 67;
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kIns = 82;
inline constexpr std::uint8_t kDel = 83;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;

// The scan code a PC keyboard gave for Alt with this key (Alt+E is 18,
// Alt+1 is 120), letters in either case; nothing for a key without one.
std::optional<std::uint8_t> altScanCode(std::uint8_t key);
}  // namespace key

class Keyboard {
 public:
  static constexpr std::uint8_t kAltFlag = 0x08;  // bit 3 of the flags byte
  // How long a chord's Alt stays held when the program does not clear it:
  // far longer than the main loop takes to look (a frame), short enough
  // that a screen which never looks answers the next key at once.
  static constexpr double kAltHoldSeconds = 0.25;

  // The PC's clock in seconds, which lets a held Alt go. Without one the
  // Alt stays held until the program clears it.
  void setClock(std::function<double()> secondsNow) { clock_ = std::move(secondsNow); }

  // --- fed by the backend ---
  void pushAscii(std::uint8_t code);
  void pushExtended(std::uint8_t scan) {
    arrivals().push_back(0);
    arrivals().push_back(scan);
  }
  // Alt + letter: the Alt bit goes up; the letter waits for clearAltFlag().
  void pushAltChord(std::uint8_t letter);
  // The menu-bar key (F10, F9): the Alt bit goes up with no letter; let go,
  // it reads as that key.
  void requestMenuBar(std::uint8_t scan = key::kF10);

  // --- read by the program (each look lets a held Alt go once its time is up) ---
  bool waiting();
  // DOS "read without echo": the next byte, -1 when the buffer is empty.
  int readByte();
  // The next key: none when nothing waits, else a character or, for a 0
  // with a byte after it, the extended key of that scan code.
  Key readKey();
  // Empties the type-ahead buffer (the DOS flush / BIOS head = tail). Keys
  // typed after a held Alt chord are not type-ahead: they wait behind the
  // chord's letter and survive the flush that opening the menu bar does.
  void flush() { buffer_.clear(); }

  std::uint8_t flags();
  bool altHeld() { return (flags() & kAltFlag) != 0; }
  // Clears the Alt bit; a held chord letter is released into the buffer as
  // a plain letter.
  void clearAltFlag();

  // When a held Alt will be let go, on the PC's clock; nothing when Alt is
  // not held or no clock is set. Unlike the looks above it lets nothing go,
  // so a loop can plan its sleep around it.
  std::optional<double> altReleaseDue() const;

 private:
  bool held() const { return !held_.none(); }
  // Where a new key goes: behind the chord (or the menu-bar key) while Alt is up.
  std::deque<std::uint8_t>& arrivals() { return held() ? afterChord_ : buffer_; }
  // Raises the Alt bit, holding back `what` (see held_).
  void holdAlt(Key what);
  // The user let go of Alt: the letter arrives as the Alt+letter key.
  void releaseAlt();
  void releaseAltWhenDue();
  // Ends the hold: the letter's key (if any), then the keys typed behind it.
  void endHold(Key letterKey);

  std::deque<std::uint8_t> buffer_;
  // What the held Alt holds back: the chord's letter as a character, the
  // menu-bar key as its extended key; no key while Alt is not held.
  Key held_;
  std::deque<std::uint8_t> afterChord_;  // keys typed after the held chord
  std::function<double()> clock_;
  double heldSince_ = 0.0;
};

}  // namespace platform
