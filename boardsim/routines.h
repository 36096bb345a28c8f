#pragma once
// The monitor routines a board's programs call, served by the simulator
// itself when the program counter reaches their address: the routine's
// work is done on the registers, the memory and the serial line at once,
// then it returns as RTS would. A routine that reads a character and finds
// none typed yet ends with needsInput and is entered again later.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "cpu/bus.h"
#include "cpu/registers.h"
#include "serial_line.h"

namespace boardsim {

struct RoutineContext {
  cpu::Registers& registers;
  cpu::Bus& bus;
  SerialLine& line;
};

enum class RoutineEnd { returned, needsInput };

struct Routine {
  std::uint16_t address;
  std::string_view name;
  RoutineEnd (*body)(RoutineContext&);
};

// INEEE and OUTEEE of the 6800 board's monitor.
std::span<const Routine> routines6800();
// The jump table of the 68HC11 evaluation board's monitor, $FFA0-$FFD0.
std::span<const Routine> routines68hc11();

// What a served routine costs in the cycle count: its RTS, and for every
// byte it sends the time the byte takes on the board's line (10 bits at
// 9600 baud with a 2 MHz E clock), as the real routine waits for the
// transmitter. A program printing in a loop is then paced as on the board,
// and one call cannot send more than its cycles allow.
inline constexpr std::uint64_t kCyclesPerSentByte = 2'000'000 / 960;
constexpr std::uint64_t routineCycles(std::size_t bytesSent) { return 5 + bytesSent * kCyclesPerSentByte; }

// Pulls the return address into PC, as RTS does.
void returnFromRoutine(RoutineContext& context);

// Shared by both tables.
void sendHexDigit(SerialLine& line, unsigned value);
// The next typed character without its parity bit, echoed; needsInput
// when none is waiting.
RoutineEnd readEchoed(RoutineContext& context);
// Sends A, every register kept.
RoutineEnd sendA(RoutineContext& context);

}  // namespace boardsim
