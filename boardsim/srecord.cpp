#include "srecord.h"

#include <optional>

namespace boardsim {

namespace {

std::optional<std::uint8_t> hexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  return std::nullopt;
}

// The bytes written as hex pairs in text; nothing when a digit is not hex.
std::optional<std::vector<std::uint8_t>> hexBytes(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const auto high = hexDigit(text[i]);
    const auto low = hexDigit(text[i + 1]);
    if (!high || !low) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(*high << 4 | *low));
  }
  return bytes;
}

constexpr bool isSixteenBitRecord(char type) { return type == '0' || type == '1' || type == '5' || type == '9'; }

// The byte count covers two address bytes and the checksum at least.
constexpr std::size_t kMinimumCount = 3;

}  // namespace

RecordCheck checkRecord(std::string_view line) {
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  if (line.size() < 2 || (line[0] != 'S' && line[0] != 's')) return {RecordError::NotARecord, {}};
  const char type = line[1];
  if (type < '0' || type > '9') return {RecordError::NotARecord, {}};
  if (!isSixteenBitRecord(type)) return {RecordError::Unsupported, {}};
  if (line.size() % 2 != 0) return {RecordError::Malformed, {}};

  const auto bytes = hexBytes(line.substr(2));
  if (!bytes || bytes->empty() || (*bytes)[0] < kMinimumCount || (*bytes)[0] + 1u != bytes->size()) {
    return {RecordError::Malformed, {}};
  }
  unsigned sum = 0;
  for (const std::uint8_t b : *bytes) sum += b;
  if ((sum & 0xFF) != 0xFF) return {RecordError::BadChecksum, {}};

  SRecord record;
  record.type = type;
  record.address = static_cast<std::uint16_t>((*bytes)[1] << 8 | (*bytes)[2]);
  record.data.assign(bytes->begin() + 3, bytes->end() - 1);
  return {RecordError::None, std::move(record)};
}

}  // namespace boardsim
