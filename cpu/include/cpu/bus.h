// The memory and I/O a core sees. A board implements this once; the core
// calls read() for every byte it fetches or loads and write() for every byte
// it stores, in the order the instruction uses them.
#pragma once

#include <cstdint>

namespace cpu {

class Bus {
 public:
  virtual ~Bus() = default;
  virtual std::uint8_t read(std::uint16_t address) = 0;
  virtual void write(std::uint16_t address, std::uint8_t value) = 0;
};

}  // namespace cpu
