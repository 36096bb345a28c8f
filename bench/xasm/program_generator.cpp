#include "program_generator.h"

#include <array>
#include <string_view>

namespace xasm::bench {

namespace {

// One block of ten lines. `@` stands for the block's label stem, `%` opens
// a direct address (`$` for xasm, `*0x` for GNU as), `$` a hex number, `:`
// ends a label (dropped for xasm, which needs no colon).
constexpr std::array<std::string_view, 10> block6800 = {
    "@a: ldaa  #5",   "    staa  %80",   "@b: ldab  $2000", "    adda  2,x", "@c: ldx   #$2000",
    "    bne   @a",    "@d: inca",        "    jsr   sub",   "@e: oraa  %81", "    clr   0,x",
};
constexpr std::array<std::string_view, 10> block68hc11 = {
    "@a: ldy   #$2000", "    staa  5,y",         "@b: bset  %10 #$01", "    ldd   2,x",
    "@c: cpd   #$1234", "    brclr 3,y #$80 @a", "@d: iny",            "    jsr   sub",
    "@e: sty   %82",    "    bne   @b",
};

void appendLine(std::string& out, std::string_view pattern, const std::string& stem,
                Syntax syntax) {
  for (const char c : pattern) {
    if (c == '@') {
      out += stem;
    } else if (c == '%') {
      out += syntax == Syntax::gnu ? "*0x" : "$";
    } else if (c == '$') {
      out += syntax == Syntax::gnu ? "0x" : "$";
    } else if (c == ':') {
      if (syntax == Syntax::gnu) out += ':';
    } else {
      out += c;
    }
  }
  out += '\n';
}

}  // namespace

std::string generateProgram(int lines, Cpu cpu, Syntax syntax) {
  const auto& block = cpu == Cpu::m68hc11 ? block68hc11 : block6800;
  std::string text;
  text.reserve(static_cast<std::size_t>(lines) * 20);
  for (int n = 0; n + static_cast<int>(block.size()) < lines; n += static_cast<int>(block.size())) {
    const std::string stem = "L" + std::to_string(1000000 + n / static_cast<int>(block.size()));
    for (const std::string_view pattern : block) appendLine(text, pattern, stem, syntax);
  }
  appendLine(text, "sub: rts", "", syntax);
  return text;
}

}  // namespace xasm::bench
