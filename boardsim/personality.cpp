#include "personality.h"

#include <array>

#include "acia6850.h"
#include "hc11_registers.h"

namespace boardsim {

namespace {

constexpr std::uint16_t kAciaBase = 0x8004;

constexpr std::array kPersonalities{
    Personality{BoardKind::m6800, "6800", "6800 board, MC6850 ACIA at 8004, INEEE E1AC, OUTEEE E1D1",
                cpu::Model::m6800, 0xA042, false, routines6800,
                [](SerialLine& line, Memory&) -> std::unique_ptr<SerialDevice> {
                  return std::make_unique<Acia6850>(kAciaBase, line);
                }},
    Personality{BoardKind::m68hc11, "68hc11", "68HC11 evaluation board, SCI at 102B, jump table FFA0-FFD0",
                cpu::Model::m68hc11, 0x0041, true, routines68hc11,
                [](SerialLine& line, Memory& memory) -> std::unique_ptr<SerialDevice> {
                  return std::make_unique<Hc11Registers>(memory, line);
                }},
};

}  // namespace

const Personality& personality(BoardKind kind) {
  for (const Personality& p : kPersonalities) {
    if (p.kind == kind) return p;
  }
  // A kind without a row gets the first one, so the 6800 has to stay at the front to remain the
  // fallback.
  return kPersonalities.front();
}

const Personality* findPersonality(std::string_view optionName) {
  for (const Personality& p : kPersonalities) {
    if (p.optionName == optionName) return &p;
  }
  return nullptr;
}

}  // namespace boardsim
