#include "driver.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <string_view>

#include "char_classes.h"
#include "dosname/existing_spelling.h"
#include "messages.h"
#include "xasm/diagnostics.h"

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

// The name without its directory, as --help and --version show it.
std::string baseName(const std::string& program) { return program.substr(program.rfind('/') + 1); }

void printHelp(const std::string& program, Cpu cpu, std::ostream& out) {
  const std::string name = baseName(program);
  out << "Usage:  " << name << " FILE1.ASM [FILE2.ASM ...] [- options]\n"
      << "        " << name << " --help | --version\n\n"
      << "Two-pass cross assembler for the " << cpuInfo(cpu).name
      << ".\n\n"
         "The source files are assembled in order, as one program, into an S19 object\n"
         "file named after the first file: PROG.ASM gives PROG.s19 (an existing\n"
         "PROG.S19 is rewritten instead, as DOS names ignore case). The listing and\n"
         "all messages go to standard output.\n\n"
         "Options, after a word beginning with '-', in any case:\n"
         "  l    listing on                   nol  listing off\n"
         "  c    cycle counting on            noc  cycle counting off\n"
         "  s    symbol table at the end      cre  cross reference at the end\n\n"
         "Example:  "
      << name
      << " FILE1.ASM FILE2.ASM - CRE L > FILE1.LST\n\n"
         "Exit status: the number of errors (at most 254), and at least 1 when a\n"
         "source file could not be read; 1 after the usage text; 255 after a fatal\n"
         "message.\n";
}

void printVersion(const std::string& program, Cpu cpu, std::ostream& out) {
  out << baseName(program) << " (KORVIDANE) " << KORV_VERSION << ", cross assembler for the "
      << cpuInfo(cpu).name << '\n';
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

// The source that the object file would truncate before it is read (such
// as PROG.S19 given as the source: its object file is PROG.s19, one DOS
// name with it), or nothing.
std::optional<std::string> sourceBehindObject(const std::vector<std::string>& args,
                                              const std::string& objectName) {
  for (std::size_t i = 1; i < args.size() && !args[i].starts_with('-'); ++i) {
    std::error_code missing;
    if (std::filesystem::equivalent(args[i], objectName, missing)) return args[i];
  }
  return std::nullopt;
}

int assemble(const std::vector<std::string>& args, std::ostream& out, Cpu cpu) {
  // A case variant already on the disk is the same DOS file: rewrite it, so
  // that whoever asks for that name next gets this run's records.
  const std::string objectName = dosname::existingSpelling(objectFileName(args[1]));
  if (const std::optional<std::string> source = sourceBehindObject(args, objectName)) {
    fatal(std::string(msg::objectIsSource) + *source + std::string(msg::objectIsSourceHint));
  }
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
  object.close();
  if (!object) fatal(msg::objectWriteError);
  const bool nothingRead = assembler.unreadSources() == options.files.size();
  // An end record alone would pass for the program: leave no object at all.
  if (nothingRead) std::remove(objectName.c_str());
  // An exit status is one byte: never let many errors wrap to 0 (success)
  // or reach the status of a fatal message.
  const int status = std::min(state.errorCount, maxErrorStatus);
  return assembler.unreadSources() > 0 || nothingRead ? std::max(status, 1) : status;
}

}  // namespace

std::string objectFileName(const std::string& firstArgument) {
  // Without a dot, find returns npos and the whole argument is the stem: both `prog` and
  // `prog.asm` give `prog.s19`.
  const std::string stem = firstArgument.substr(0, firstArgument.find('.'));
  if (stem.size() > maxObjectStem) fatal(msg::nameTooLong);
  return stem + ".s19";
}

SourceText readSourceFile(const std::string& name) {
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) return SourceText::unreadable(std::strerror(errno));
  std::string text;
  std::array<char, 65536> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) text.append(buffer.data(), n);
  const int readError = std::ferror(file) != 0 ? errno : 0;
  std::fclose(file);
  if (readError != 0) return SourceText::unreadable(std::strerror(readError));
  return text;
}

int runXasm(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, Cpu cpu) {
  const std::string program = args.empty() ? std::string("xasm") : args[0];
  int status = fatalStatus;
  if (args.size() < 2) {
    printUsage(program, cpu, out);
    status = usageStatus;
  } else if (args[1] == "--help" || args[1] == "--version") {
    // Never a source name: a word beginning with '-' starts the options.
    (args[1] == "--help" ? printHelp : printVersion)(program, cpu, out);
    status = 0;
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
