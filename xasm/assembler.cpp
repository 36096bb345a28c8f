#include "xasm/assembler.h"

#include <string_view>

#include "cross_reference.h"
#include "line_reader.h"
#include "xasm/scanner.h"

namespace xasm {

Assembler::Assembler(std::ostream& out, std::ostream& object, SourceLoader loader, Cpu cpu)
    : out_(out),
      loader_(std::move(loader)),
      diagnostics_(state_, out),
      writer_(object),
      sink_(state_, writer_),
      listing_(state_, out),
      evaluator_(state_, symbols_, forwardRefs_, diagnostics_),
      directives_(state_, evaluator_, symbols_, sink_, listing_, diagnostics_),
      encoder_(state_, InstructionSet::of(cpu), evaluator_, symbols_, sink_, directives_, diagnostics_) {}

void Assembler::run(const std::vector<std::string>& files) {
  runPass(1, files);
  if (state_.errorCount != 0) return;
  runPass(2, files);
  finishPass2();
}

void Assembler::runPass(int pass, const std::vector<std::string>& files) {
  state_.pass = pass;
  state_.errorCount = 0;
  state_.warningCount = 0;
  state_.locationCounter = 0;
  state_.lineAddress = 0;
  state_.globalLine = 0;
  state_.cycleTotal = 0;
  state_.noList = false;
  state_.optBits = 0;
  state_.listedCount = 0;
  state_.entryPoint = 0;
  state_.entrySet = false;
  writer_.startPass();
  forwardRefs_.rewind();

  if (pass == 1) unreadSources_ = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const SourceText source = loader_(files[i]);
    const std::optional<std::string>& text = source.bytes;
    if (!text) {
      if (pass == 1) {
        ++unreadSources_;
        out_ << "as: can't open " << files[i];
        if (!source.reason.empty()) out_ << ": " << source.reason;
        out_ << '\n';
      }
      continue;
    }
    if (pass == 2) out_ << "\n  Assembling " << files[i] << '\n';
    state_.fileIndex = static_cast<std::uint16_t>(i + 1);
    state_.fileName = files[i];
    state_.lineInFile = 0;
    state_.endSeen = false;
    assembleFile(*text);
  }
}

void Assembler::assembleFile(const std::string& text) {
  LineReader reader(text);
  std::string_view lineText;
  while (reader.next(lineText)) {
    ++state_.globalLine;
    ++state_.lineInFile;
    state_.showAddress = false;
    state_.noList = false;

    const SourceLine line = splitLine(lineText, diagnostics_);
    if (line.isStatement) encoder_.processLine(line);
    // Printed after encoding, so that the listing can show what the line produced.
    if (state_.pass == 2 && state_.listing && !state_.noList) listing_.printLine(line.text);
    // True when exactly these two bits are set; a further bit prevents the total.
    if (state_.optBits == (optListingWasOn | optCyclesTurnedOff)) listing_.printCycleTotal();

    // Cleared after the line has been listed, as the listing may still need them.
    state_.listedCount = 0;
    state_.optBits = 0;
    state_.lineCycles = 0;
    if (state_.endSeen) break;
  }
  // Done after each file, so that no output waits across a file boundary.
  sink_.flush();
}

void Assembler::finishPass2() {
  writer_.writeEndRecord(state_.entryPoint);
  if (state_.cycleCounting) listing_.printCycleTotal();
  if (!state_.symbolTable && !state_.crossReference) return;
  // Sorted once, for both the symbol table and the cross reference.
  const std::vector<const Symbol*> sorted = symbols_.sorted();
  if (state_.symbolTable) {
    out_ << '\f';
    listing_.printSymbolTable(symbols_, sorted);
  }
  if (state_.crossReference) {
    out_ << '\f';
    printCrossReference(symbols_, sorted, out_);
  }
}

}  // namespace xasm
