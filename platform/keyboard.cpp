#include "platform/keyboard.h"

namespace platform {

void Keyboard::pushAltChord(std::uint8_t letter) {
  // A second chord before the program looked is typed after the first: its
  // letter waits in order behind it, so no key is lost or reordered.
  if (altHeld()) {
    afterChord_.push_back(letter);
    return;
  }
  flags_ |= kAltFlag;
  heldLetter_ = letter;
}

int Keyboard::readByte() {
  if (buffer_.empty()) return -1;
  const std::uint8_t b = buffer_.front();
  buffer_.pop_front();
  return b;
}

std::string Keyboard::readKey() {
  if (buffer_.empty()) return {};
  std::string key(1, static_cast<char>(readByte()));
  if (key[0] == '\0' && !buffer_.empty()) key += static_cast<char>(readByte());
  return key;
}

void Keyboard::clearAltFlag() {
  flags_ &= static_cast<std::uint8_t>(~kAltFlag);
  if (heldLetter_) {
    buffer_.push_back(*heldLetter_);
    heldLetter_.reset();
  }
  buffer_.insert(buffer_.end(), afterChord_.begin(), afterChord_.end());
  afterChord_.clear();
}

}  // namespace platform
