/*
 * Runs the program from argument list to exit status. With no arguments it prints the usage;
 * otherwise it opens the object file, parses the options, copies them into the assembler's state,
 * runs the assembly over the source files and prints the totals. Fatal errors from any of these
 * steps arrive as exceptions and are turned into a message and a status in one place. The output
 * stream is checked last, since a failure there overrides whatever status the assembly earned.
 */
#include "driver.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <new>
#include <string_view>

#include "xasm/assembler.h"
#include "char_classes.h"
#include "xasm/diagnostics.h"
#include "messages.h"

namespace xasm {

namespace {

constexpr std::size_t maxObjectStem = 58;

struct Options {
  std::vector<std::string> files;
  bool listing = false;
  bool cycleCounting = false;
  bool symbolTable = false;
  bool crossReference = false;
};

void printUsage(const std::string& program, Cpu cpu, std::ostream& out) {
  out << "Usage:  " << program << " [files] [- options]" << cpuInfo(cpu).usageNote << '\n';
  out << "Example:  " << program << " FILE1.ASM FILE2.ASM - CRE L\n";
}

// Source names up to the first argument starting with '-', option words from
// there on.
Options parseCommandLine(const std::vector<std::string>& args, std::ostream& out) {
  struct OptionWord {
    std::string_view word;
    bool Options::*flag;
    bool value;
  };
  static constexpr std::array<OptionWord, 6> words{{
      {"l", &Options::listing, true},
      {"nol", &Options::listing, false},
      {"c", &Options::cycleCounting, true},
      {"noc", &Options::cycleCounting, false},
      {"s", &Options::symbolTable, true},
      {"cre", &Options::crossReference, true},
  }};

  Options options;
  std::size_t i = 1;
  // Starts at 1 because the first argument is the program name.
  for (; i < args.size() && !args[i].starts_with('-'); ++i) options.files.push_back(args[i]);
  for (bool first = true; i < args.size(); ++i, first = false) {
    // Only the first option argument loses its dash. `- CRE L` gives an empty word, which is
    // skipped, then `cre` and `l`; `-l` also works, but a dash on a later word is looked up as
    // part of it and is fatal.
    std::string word = first ? args[i].substr(1) : args[i];
    for (char& c : word) c = toLower(c);
    if (word.empty()) continue;
    const auto match =
        std::find_if(words.begin(), words.end(), [&](const OptionWord& w) { return w.word == word; });
    if (match == words.end()) {
      out << msg::badOptionWord << msg::validOptions;
      fatal(msg::optionList);
    }
    // Words apply from left to right, so `l nol` ends with the listing off.
    options.*(match->flag) = match->value;
  }
  return options;
}

int assemble(const std::vector<std::string>& args, std::ostream& out, Cpu cpu) {
  // The object file is named after the first argument and truncated before the options are parsed
  // or any source is read.
  const std::string objectName = objectFileName(args[1]);
  std::ofstream object(objectName, std::ios::binary | std::ios::trunc);
  if (!object) fatal(msg::cannotCreateObject);

  const Options options = parseCommandLine(args, out);
  Assembler assembler(out, object, readSourceFile, cpu);
  AssemblyState& state = assembler.state();
  state.listing = options.listing;
  state.cycleCounting = options.cycleCounting;
  state.symbolTable = options.symbolTable;
  state.crossReference = options.crossReference;
  assembler.run(options.files);

  out << "\n\nNumber of errors " << state.errorCount << '\n';
  out << "Number of warnings " << state.warningCount << '\n';
  // Buffered bytes may reach the disk only on closing, so the stream is tested after the close,
  // not before.
  object.close();
  if (!object) fatal(msg::objectWriteError);
  // An exit status is one byte: never let many errors wrap to 0 (success)
  // or reach the status of a fatal message.
  return std::min(state.errorCount, maxErrorStatus);
}

}  // namespace

std::string objectFileName(const std::string& firstArgument) {
  // Without a dot, find returns npos and the whole argument is the stem: both `prog` and
  // `prog.asm` give `prog.s19`.
  const std::string stem = firstArgument.substr(0, firstArgument.find('.'));
  if (stem.size() > maxObjectStem) fatal(msg::nameTooLong);
  return stem + ".s19";
}

std::optional<std::string> readSourceFile(const std::string& name) {
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string text;
  std::array<char, 65536> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) text.append(buffer.data(), n);
  // The loop ends alike on end of file and on a read error; ferror tells them apart and must be
  // asked before the stream is closed.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return text;
}

int runXasm(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, Cpu cpu) {
  const std::string program = args.empty() ? std::string("xasm") : args[0];
  // Starts as the fatal status, so the handlers below need only print their message.
  int status = fatalStatus;
  if (args.size() < 2) {
    printUsage(program, cpu, out);
    status = usageStatus;
  } else {
    try {
      status = assemble(args, out, cpu);
    } catch (const FatalError& e) {
      out << e.what() << '\n';
    } catch (const std::bad_alloc&) {
      out << msg::outOfMemory << '\n';
    }
  }
  // A listing cut by a full disk or a closed pipe must not pass for a
  // finished run; the listing stream itself cannot carry the message.
  out.flush();
  if (!out) {
    err << program << ": " << msg::listingWriteError << '\n';
    return fatalStatus;
  }
  return status;
}

}  // namespace xasm
