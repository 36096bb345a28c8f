/*
 * Collects code bytes into Motorola S-records with 16-bit addresses: append buffers, flush writes
 * an S1 record and sets where the next one starts, and writeEndRecord closes with S9. Call flush
 * before writeEndRecord, which does not write buffered bytes.
 */
#include "xasm/s19_writer.h"

#include <string>

#include "xasm/diagnostics.h"
#include "messages.h"

namespace xasm {

namespace {

void appendHex(std::string& out, unsigned byte) {
  static constexpr char digits[] = "0123456789ABCDEF";
  out += digits[(byte >> 4) & 0xF];
  out += digits[byte & 0xF];
}

}  // namespace

void S19Writer::append(std::uint8_t byte, std::uint16_t nextAddress) {
  bytes_[count_++] = byte;
  // A record never runs past FFFF: the next byte lands at 0000.
  if (count_ == maxRecordBytes || nextAddress == 0) flush(nextAddress);
}

void S19Writer::flush(std::uint16_t nextAddress) {
  if (count_ > 0) writeRecord('1', bytes_.data(), count_);
  // Set only after the write, since the record carries the old start address.
  address_ = nextAddress;
  count_ = 0;
}

void S19Writer::writeEndRecord(std::uint16_t entryPoint) {
  address_ = entryPoint;
  writeRecord('9', nullptr, 0);
  object_.flush();
  if (!object_) fatal(msg::objectWriteError);
}

void S19Writer::writeRecord(char type, const std::uint8_t* data, std::size_t count) {
  std::string record = {'S', type};
  // The length also counts two address bytes and the checksum.
  const unsigned length = static_cast<unsigned>(count) + 3;
  unsigned sum = length + (address_ >> 8) + (address_ & 0xFF);
  appendHex(record, length);
  appendHex(record, address_ >> 8);
  appendHex(record, address_ & 0xFF);
  for (std::size_t i = 0; i < count; ++i) {
    appendHex(record, data[i]);
    sum += data[i];
  }
  // The checksum is the complement of the sum's low byte: entry point 0 gives S9030000FC.
  appendHex(record, ~sum & 0xFF);
  record += "\r\n";
  object_.write(record.data(), static_cast<std::streamsize>(record.size()));
  if (!object_) fatal(msg::objectWriteError);
}

}  // namespace xasm
