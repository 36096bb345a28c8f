// Generated test programs for the side-by-side benchmark: the same
// instructions spelt for xasm (`$80`, `label`) and for GNU as (`*0x80`,
// `label:`), so both assemblers do the same work.
#pragma once

#include <string>

namespace xasm::bench {

enum class Syntax { xasm, gnu };
enum class Cpu { m6800, m68hc11 };

// About `lines` lines: sequential labels, a backward branch and a forward
// call per block, and every addressing mode of the CPU (for the 68HC11 also
// the Y index, the page-prefixed and the bit instructions).
std::string generateProgram(int lines, Cpu cpu, Syntax syntax);

}  // namespace xasm::bench
