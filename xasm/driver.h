// The program: command line, object file name, the assembly and the summary.
//
//   xasm FILE1.ASM [FILE2.ASM ...] [- option words]
//   xasm --help | --version
//
// xasm01 and xasm11 are the same program for another CPU.
//
// Everything is written to `out`. The exit status is the number of errors
// (at most 254), 1 after the usage text and 255 after a fatal message. A
// source that could not be read is not counted as an error, but the run
// has failed all the same: its status is at least 1, and when no source was
// read at all the object file (which would hold only the end record) is
// removed.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "xasm/assembler.h"
#include "xasm/cpu.h"

namespace xasm {

inline constexpr int usageStatus = 1;
inline constexpr int fatalStatus = 255;
inline constexpr int maxErrorStatus = 254;

// The stem of `firstArgument` up to its first '.', plus ".s19"; fatal when
// the stem has 59 characters or more.
std::string objectFileName(const std::string& firstArgument);

// The bytes of a source file, or why it cannot be read.
SourceText readSourceFile(const std::string& name);

// `args` holds the program name as invoked, then the arguments. The listing
// and messages go to `out`; a failure to write them is reported on `err`
// and ends with the fatal status.
int runXasm(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, Cpu cpu = Cpu::m6800);

}  // namespace xasm
