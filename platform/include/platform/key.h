// One key read from the keyboard buffer: nothing, a character, or an
// extended key (arrows, F1..F12, Alt+letter, ...) given by its scan code.
//
// In the buffer a character is one byte and an extended key is a 0 byte
// followed by its scan code; bytes() gives a key back in that form, which is
// what the terminal sends to the board. A 0 with nothing after it yet is the
// character 0, so code() is 0 both for it and for every extended key, as the
// first byte in the buffer is, and scan() is 0 for all but extended keys.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class Key {
 public:
  constexpr Key() = default;  // no key
  static constexpr Key character(char c) { return {Kind::Character, static_cast<std::uint8_t>(c)}; }
  static constexpr Key extended(std::uint8_t scan) { return {Kind::Extended, scan}; }

  constexpr bool none() const { return kind_ == Kind::None; }
  constexpr explicit operator bool() const { return !none(); }
  constexpr bool isCharacter() const { return kind_ == Kind::Character; }
  constexpr bool isExtended() const { return kind_ == Kind::Extended; }

  constexpr std::uint8_t code() const { return isCharacter() ? value_ : 0; }
  constexpr char character() const { return static_cast<char>(code()); }
  constexpr std::uint8_t scan() const { return isExtended() ? value_ : 0; }

  // "" for no key, one byte for a character, 0 + scan code for an extended key.
  std::string bytes() const {
    if (isExtended()) return std::string(1, '\0') + static_cast<char>(value_);
    return isCharacter() ? std::string(1, character()) : std::string();
  }

  friend constexpr bool operator==(const Key&, const Key&) = default;

 private:
  enum class Kind : std::uint8_t { None, Character, Extended };
  constexpr Key(Kind kind, std::uint8_t value) : kind_(kind), value_(value) {}

  Kind kind_ = Kind::None;
  std::uint8_t value_ = 0;
};

}  // namespace platform
