// Writes the object file as Motorola S-records: S1 data records of up to 32
// bytes in the order the bytes were emitted, then one S9 end record with the
// entry point. Every record ends with CR LF; no S0 header is written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>

namespace xasm {

inline constexpr std::size_t maxRecordBytes = 32;

class S19Writer {
 public:
  explicit S19Writer(std::ostream& object) : object_(object) {}

  // Empties the buffer; the next record starts at address 0.
  void startPass() {
    count_ = 0;
    address_ = 0;
  }

  // Appends a byte; a full buffer is written out at once. `nextAddress` is
  // the location counter after the byte.
  void append(std::uint8_t byte, std::uint16_t nextAddress);

  // Writes the waiting bytes, if any, and starts the next record at
  // `nextAddress`.
  void flush(std::uint16_t nextAddress);

  void writeEndRecord(std::uint16_t entryPoint);

 private:
  void writeRecord(char type, const std::uint8_t* data, std::size_t count);

  std::ostream& object_;
  std::uint16_t address_ = 0;
  std::array<std::uint8_t, maxRecordBytes> bytes_{};
  std::size_t count_ = 0;
};

}  // namespace xasm
