// Where each model fetches its interrupt and reset vectors. A board puts its
// handlers' addresses there; 0 means the model has no such source. The
// 68HC11's other on-chip sources (SCI, SPI, timers, ...) sit below $FFF2.
// Its illegal-opcode trap ($FFF8) is not taken: the core reports the opcode
// to the board instead.
#pragma once

#include <cstdint>

#include "cpu/registers.h"

namespace cpu {

struct Vectors {
  std::uint16_t irq, nmi, xirq, swi, reset;
};

constexpr Vectors vectorsOf(Model model) {
  if (model == Model::m68hc11) return {0xFFF2, 0, 0xFFF4, 0xFFF6, 0xFFFE};
  return {0xFFF8, 0xFFFC, 0, 0xFFFA, 0xFFFE};
}

}  // namespace cpu
