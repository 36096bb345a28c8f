#pragma once
// The boards boardsim can be: which CPU, which serial chip where, the
// monitor routines it serves, and how its monitor talks. One table of
// them, chosen with --board.
#include <memory>
#include <span>
#include <string_view>

#include "cpu/core.h"
#include "memory_dump.h"
#include "routines.h"
#include "serial_device.h"

namespace boardsim {

enum class BoardKind { m6800, m68hc11 };

struct Personality {
  BoardKind kind;
  std::string_view optionName;   // the value of --board
  std::string_view description;  // shown by HELP
  cpu::Model model;
  std::uint16_t stackPointer;  // S as the board's monitor sets it on reset
  // MD's second number: a last address (evaluation-board style) or a count.
  bool dumpTakesLastAddress;
  std::span<const Routine> (*routines)();
  // The chips in the memory map (the 68HC11's register block needs the
  // memory: its RAM moves with it).
  std::unique_ptr<SerialDevice> (*makeSerialDevice)(SerialLine& line, Memory& memory);

  // The Y register is shown and modified.
  bool hasY() const { return model == cpu::Model::m68hc11; }
};

const Personality& personality(BoardKind kind);
// Null when no board has that option name.
const Personality* findPersonality(std::string_view optionName);

}  // namespace boardsim
