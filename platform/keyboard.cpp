#include "platform/keyboard.h"

#include <array>

namespace platform {

namespace key {

std::optional<std::uint8_t> altScanCode(std::uint8_t k) {
  // The letters' scan codes follow the rows of the PC keyboard.
  static constexpr std::array<std::uint8_t, 26> kLetters = {
      30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (k >= 'a' && k <= 'z') return kLetters[k - 'a'];
  if (k >= 'A' && k <= 'Z') return kLetters[k - 'A'];
  if (k >= '1' && k <= '9') return static_cast<std::uint8_t>(120 + (k - '1'));
  if (k == '0') return 129;
  if (k == '-') return 130;
  if (k == '=') return 131;
  return std::nullopt;
}

}  // namespace key

void Keyboard::pushAscii(std::uint8_t code) {
  if (held() && (code == key::kCtrlC || code == key::kCtrlBackslash)) releaseAlt();
  arrivals().push_back(code);
}

void Keyboard::pushAltChord(std::uint8_t letter) {
  // A second chord before the program looked is typed after the first: its
  // letter waits in order behind it, so no key is lost or reordered.
  if (held()) {
    afterChord_.push_back(letter);
    return;
  }
  holdAlt(Key::character(static_cast<char>(letter)));
}

void Keyboard::requestMenuBar(std::uint8_t scan) {
  if (held()) return;
  holdAlt(Key::extended(scan));
}

void Keyboard::holdAlt(Key what) {
  held_ = what;
  heldSince_ = clock_ ? clock_() : 0.0;
}

bool Keyboard::waiting() {
  releaseAltWhenDue();
  return !buffer_.empty();
}

int Keyboard::readByte() {
  if (!waiting()) return -1;
  const std::uint8_t b = buffer_.front();
  buffer_.pop_front();
  return b;
}

Key Keyboard::readKey() {
  if (!waiting()) return {};
  const int first = readByte();
  // Only a byte already there completes an extended key: a 0 alone reads as
  // the character 0 rather than taking whatever is typed next.
  if (first == 0 && !buffer_.empty()) return Key::extended(static_cast<std::uint8_t>(readByte()));
  return Key::character(static_cast<char>(first));
}

std::uint8_t Keyboard::flags() {
  releaseAltWhenDue();
  return held() ? kAltFlag : 0;
}

void Keyboard::clearAltFlag() {
  if (!held()) return;
  endHold(held_.isCharacter() ? held_ : Key());
}

std::optional<double> Keyboard::altReleaseDue() const {
  if (!held() || !clock_) return std::nullopt;
  return heldSince_ + kAltHoldSeconds;
}

void Keyboard::releaseAltWhenDue() {
  if (!held() || !clock_) return;
  const double now = clock_();
  // A clock that went back (midnight) counts as time up.
  if (now < heldSince_ || now - heldSince_ >= kAltHoldSeconds) releaseAlt();
}

void Keyboard::releaseAlt() {
  if (held_.isExtended()) {
    endHold(held_);
    return;
  }
  const std::optional<std::uint8_t> scan = key::altScanCode(held_.code());
  endHold(scan ? Key::extended(*scan) : Key());
}

void Keyboard::endHold(Key letterKey) {
  held_ = Key();
  const std::string letterBytes = letterKey.bytes();
  buffer_.insert(buffer_.end(), letterBytes.begin(), letterBytes.end());
  buffer_.insert(buffer_.end(), afterChord_.begin(), afterChord_.end());
  afterChord_.clear();
}

}  // namespace platform
