// The state of one assembly run, shared by every stage of the line pipeline.
// One instance lives for the whole run; the driver resets the per-pass and
// per-file items, the stages read and write the rest.
//
// Line numbers are kept in 32 bits so that sources of more than 65535 lines
// keep distinct numbers in the listing, the cross reference and the
// forward-reference records.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace xasm {

// Bits of `optBits`: the listing was on when an `opt` line started, and that
// line turned cycle counting off. Both together print the total so far.
inline constexpr unsigned optListingWasOn = 2;
inline constexpr unsigned optCyclesTurnedOff = 1;

inline constexpr std::size_t maxListedBytes = 64;

struct AssemblyState {
  int pass = 1;
  std::uint16_t locationCounter = 0;
  std::uint16_t lineAddress = 0;  // the `*` of expressions
  std::uint32_t globalLine = 0;   // lines read in this pass over all files
  std::uint32_t lineInFile = 0;
  std::uint16_t fileIndex = 0;  // 1-based among the file arguments
  std::string fileName;         // as written on the command line

  int errorCount = 0;
  int warningCount = 0;

  // Option flags: not reset between the passes.
  bool listing = false;
  bool cycleCounting = false;
  bool symbolTable = false;
  bool crossReference = false;

  int lineCycles = 0;
  std::uint32_t cycleTotal = 0;

  bool endSeen = false;
  std::uint16_t entryPoint = 0;
  bool entrySet = false;

  int pageNumber = 2;  // the first `pag` starts page 2; never reset
  bool noList = false;
  bool showAddress = false;
  unsigned optBits = 0;

  // Bytes of the current line kept for its listing line.
  std::array<std::uint8_t, maxListedBytes> listedBytes{};
  std::size_t listedCount = 0;
};

}  // namespace xasm
