#include "platform/dos/dos_names.h"

#include <cstdint>
#include <optional>

#include "platform/cp437.h"

namespace platform::dos {

namespace {

struct Decoded {
  char32_t code = 0;
  std::size_t length = 1;  // bytes taken; 1 with no code for a byte that starts no UTF-8 sequence
  bool valid = false;
};

Decoded decodeUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  // By the lead byte: the sequence's length, the lead's payload and the smallest code it may carry.
  struct Form {
    unsigned char first, last, payload;
    std::size_t length;
    char32_t least;
  };
  static constexpr Form kForms[] = {
      {0xC2, 0xDF, 0x1F, 2, 0x80}, {0xE0, 0xEF, 0x0F, 3, 0x800}, {0xF0, 0xF4, 0x07, 4, 0x10000}};
  const unsigned char lead = byte(0);
  const Form* form = nullptr;
  for (const Form& f : kForms)
    if (lead >= f.first && lead <= f.last) form = &f;
  if (form == nullptr) return {};
  const std::size_t length = form->length;
  const char32_t least = form->least;
  char32_t code = lead & form->payload;
  if (at + length > text.size()) return {};
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return {};
    code = (code << 6) | (byte(k) & 0x3F);
  }
  // Overlong forms, surrogates and codes beyond Unicode are no characters.
  if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return {};
  return {code, length, true};
}

}  // namespace

std::string dosNameOf(std::string_view hostName) {
  std::string name;
  name.reserve(hostName.size());
  for (std::size_t at = 0; at < hostName.size();) {
    const auto byte = static_cast<unsigned char>(hostName[at]);
    if (byte < 0x80) {
      name += static_cast<char>(byte);
      ++at;
      continue;
    }
    const Decoded decoded = decodeUtf8(hostName, at);
    // Codes below 80h show as the PC's control glyphs, never as a character typed in a name.
    const std::optional<std::uint8_t> code = decoded.valid ? unicodeToCp437(decoded.code) : std::nullopt;
    name += code && *code >= 0x80 ? static_cast<char>(*code) : kNameStandIn;
    at += decoded.length;
  }
  return name;
}

std::string hostNameFor(std::string_view dosName) {
  std::string name;
  name.reserve(dosName.size());
  for (const char c : dosName) {
    const auto code = static_cast<unsigned char>(c);
    name += code < 0x80 ? std::string(1, c) : cp437ToUtf8(code);
  }
  return name;
}

}  // namespace platform::dos
