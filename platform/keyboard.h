// The PC keyboard as the DOS design saw it: a buffer of key bytes and the
// BIOS keyboard-flags byte.
//
// An ASCII key is one byte; an extended key (arrows, F1..F12, ...) is a 0
// byte followed by its scan code. The Alt bit of the flags byte is "held"
// when the terminal reports an Alt chord, and the chord's letter waits until
// the program clears the Alt bit: a menu engine that clears the flag then
// reads the letter, exactly as a letter typed while Alt was still down
// arrived after the engine had cleared it. F10 (and F9) alone set the Alt bit
// without a letter: they request the menu bar.
//
// Filled by the platform backend, read by the program; single-threaded.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace platform {

namespace key {
// ASCII codes the toolkit compares with.
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEscape = 27;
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
}  // namespace key

class Keyboard {
 public:
  static constexpr std::uint8_t kAltFlag = 0x08;  // bit 3 of the flags byte

  // --- fed by the backend ---
  void pushAscii(std::uint8_t code) { arrivals().push_back(code); }
  void pushExtended(std::uint8_t scan) {
    arrivals().push_back(0);
    arrivals().push_back(scan);
  }
  // Alt + letter: the Alt bit goes up; the letter waits for clearAltFlag().
  void pushAltChord(std::uint8_t letter);
  // The menu-bar key (F10, F9): the Alt bit goes up with no letter.
  void requestMenuBar() { flags_ |= kAltFlag; }

  // --- read by the program ---
  bool waiting() const { return !buffer_.empty(); }
  // DOS "read without echo": the next byte, -1 when the buffer is empty.
  int readByte();
  // BASIC-style key read: "" when nothing waits, one character, or "\0" + scan.
  std::string readKey();
  // Empties the type-ahead buffer (the DOS flush / BIOS head = tail). Keys
  // typed after a held Alt chord are not type-ahead: they wait behind the
  // chord's letter and survive the flush that opening the menu bar does.
  void flush() { buffer_.clear(); }

  std::uint8_t flags() const { return flags_; }
  bool altHeld() const { return (flags_ & kAltFlag) != 0; }
  // Clears the Alt bit (and the second flags byte); a held chord letter is
  // released into the buffer as a plain letter.
  void clearAltFlag();

 private:
  // Where a new key goes: behind the chord (or the menu-bar key) while Alt is up.
  std::deque<std::uint8_t>& arrivals() { return altHeld() ? afterChord_ : buffer_; }

  std::deque<std::uint8_t> buffer_;
  std::uint8_t flags_ = 0;
  std::optional<std::uint8_t> heldLetter_;
  std::deque<std::uint8_t> afterChord_;  // keys typed after the held chord
};

}  // namespace platform
