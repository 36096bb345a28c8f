// Where each model fetches its interrupt and reset vectors. A board puts its
// handlers' addresses there; 0 means the model has no such source. The
// 68HC11's other on-chip sources (SCI, SPI, timers, ...) sit below $FFF2,
// chosen by the board (see Core::setIrq). The core reports an illegal
// opcode to the board, which may take the 68HC11's trap through
// illegalOpcode, or stop.
#pragma once

#include <cstdint>

#include "cpu/registers.h"

namespace cpu {

struct Vectors {
  std::uint16_t irq, nmi, xirq, swi, illegalOpcode, copFailure, reset;
};

constexpr Vectors vectorsOf(Model model) {
  if (model == Model::m68hc11) return {0xFFF2, 0, 0xFFF4, 0xFFF6, 0xFFF8, 0xFFFA, 0xFFFE};
  return {0xFFF8, 0xFFFC, 0, 0xFFFA, 0, 0, 0xFFFE};
}

}  // namespace cpu
