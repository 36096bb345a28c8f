// The utility routines of the 68HC11 evaluation board's monitor, reached
// through its jump table at $FFA0-$FFD0 (three bytes an entry). Each keeps
// the registers it does not report in, as the monitor documents them:
// .WCHEK and .DCHEK answer in Z, .INPUT answers 0 in A when nothing was
// typed, .OUT1BYT/.OUT1BSP/.OUT2BSP step X past the bytes they print,
// .OUTSTRG prints a CR LF first, and the strings end with $04 (EOT).
// .INIT and .VECINIT have nothing to set up on the simulated board.
#include <array>

#include "routines.h"

namespace boardsim {

namespace {

constexpr std::uint8_t kEndOfText = 0x04;
// A string without its EOT ends after the whole memory has been printed.
constexpr std::size_t kMaxStringLength = 0x10000;

RoutineEnd returns(RoutineContext&) { return RoutineEnd::returned; }

void setZero(RoutineContext& c, bool zero) {
  c.registers.ccr =
      static_cast<std::uint8_t>(zero ? c.registers.ccr | cpu::kZero : c.registers.ccr & ~cpu::kZero);
}

bool isWhiteSpace(std::uint8_t c) { return c == ' ' || c == ',' || c == '\t'; }

RoutineEnd upcase(RoutineContext& c) {
  if (c.registers.a >= 'a' && c.registers.a <= 'z')
    c.registers.a = static_cast<std::uint8_t>(c.registers.a - 0x20);
  return RoutineEnd::returned;
}

RoutineEnd whiteSpaceCheck(RoutineContext& c) {
  setZero(c, isWhiteSpace(c.registers.a));
  return RoutineEnd::returned;
}

RoutineEnd delimiterCheck(RoutineContext& c) {
  setZero(c, isWhiteSpace(c.registers.a) || c.registers.a == '\r');
  return RoutineEnd::returned;
}

RoutineEnd input(RoutineContext& c) {
  c.registers.a = c.line.hasInput() ? static_cast<std::uint8_t>(c.line.take() & 0x7F) : 0;
  return RoutineEnd::returned;
}

RoutineEnd leftHalf(RoutineContext& c) {
  sendHexDigit(c.line, c.registers.a >> 4);
  return RoutineEnd::returned;
}

RoutineEnd rightHalf(RoutineContext& c) {
  sendHexDigit(c.line, c.registers.a);
  return RoutineEnd::returned;
}

// Prints `count` bytes at X in hex, X stepping past them.
void sendBytesAtX(RoutineContext& c, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint8_t byte = c.bus.read(c.registers.x);
    sendHexDigit(c.line, byte >> 4);
    sendHexDigit(c.line, byte);
    c.registers.x = static_cast<std::uint16_t>(c.registers.x + 1);
  }
}

RoutineEnd oneByte(RoutineContext& c) {
  sendBytesAtX(c, 1);
  return RoutineEnd::returned;
}

RoutineEnd oneByteSpace(RoutineContext& c) {
  sendBytesAtX(c, 1);
  c.line.send(' ');
  return RoutineEnd::returned;
}

RoutineEnd twoBytesSpace(RoutineContext& c) {
  sendBytesAtX(c, 2);
  c.line.send(' ');
  return RoutineEnd::returned;
}

RoutineEnd crLf(RoutineContext& c) {
  c.line.send('\r');
  c.line.send('\n');
  return RoutineEnd::returned;
}

// X is left on the EOT, as the monitor leaves it.
RoutineEnd stringAtX(RoutineContext& c) {
  for (std::size_t i = 0; i < kMaxStringLength; ++i) {
    const std::uint8_t byte = c.bus.read(c.registers.x);
    if (byte == kEndOfText) break;
    c.line.send(byte);
    c.registers.x = static_cast<std::uint16_t>(c.registers.x + 1);
  }
  return RoutineEnd::returned;
}

RoutineEnd lineAndString(RoutineContext& c) {
  crLf(c);
  return stringAtX(c);
}

// One routine a line, in the table's order.
// clang-format off
constexpr std::array kRoutines{
    Routine{0xFFA0, ".UPCASE", upcase},
    Routine{0xFFA3, ".WCHEK", whiteSpaceCheck},
    Routine{0xFFA6, ".DCHEK", delimiterCheck},
    Routine{0xFFA9, ".INIT", returns},
    Routine{0xFFAC, ".INPUT", input},
    Routine{0xFFAF, ".OUTPUT", sendA},
    Routine{0xFFB2, ".OUTLHLF", leftHalf},
    Routine{0xFFB5, ".OUTRHLF", rightHalf},
    Routine{0xFFB8, ".OUTA", sendA},
    Routine{0xFFBB, ".OUT1BYT", oneByte},
    Routine{0xFFBE, ".OUT1BSP", oneByteSpace},
    Routine{0xFFC1, ".OUT2BSP", twoBytesSpace},
    Routine{0xFFC4, ".OUTCRLF", crLf},
    Routine{0xFFC7, ".OUTSTRG", lineAndString},
    Routine{0xFFCA, ".OUTSTRG0", stringAtX},
    Routine{0xFFCD, ".INCHAR", readEchoed},
    Routine{0xFFD0, ".VECINIT", returns},
};
// clang-format on

// The table is three bytes an entry, without gaps.
constexpr bool evenlySpaced() {
  for (std::size_t i = 1; i < kRoutines.size(); ++i) {
    if (kRoutines[i].address != kRoutines[i - 1].address + 3) return false;
  }
  return true;
}
static_assert(evenlySpaced() && kRoutines.back().address == 0xFFD0);

}  // namespace

std::span<const Routine> routines68hc11() { return kRoutines; }

}  // namespace boardsim
