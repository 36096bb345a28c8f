/*
 * Runs the assembler on sources held in memory and decodes its S-record output, with helpers for
 * scratch files and the srec_info program. assemble passes its one source to assembleFiles, which
 * gathers both output streams and the final counters into a Result. objectBytes relies on records
 * to split the object text.
 */
#include "test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "xasm/assembler.h"

namespace xasm::test {

Result assemble(const std::string& source, Flags flags) {
  return assembleFiles({{"t.asm", source}}, {"t.asm"}, flags);
}

Result assembleFiles(const Sources& sources, const std::vector<std::string>& names, Flags flags) {
  std::ostringstream out;
  std::ostringstream object;
  // This lookup takes the place of the file system; with duplicate names the first source wins.
  Assembler assembler(out, object, [&](const std::string& name) -> std::optional<std::string> {
    for (const auto& [sourceName, text] : sources) {
      if (sourceName == name) return text;
    }
    return std::nullopt;
  }, flags.cpu);
  // The state is held by reference, so these switches reach the assembler and must be set before
  // run; the counters are read from it afterwards.
  AssemblyState& state = assembler.state();
  state.listing = flags.listing;
  state.cycleCounting = flags.cycleCounting;
  state.symbolTable = flags.symbolTable;
  state.crossReference = flags.crossReference;
  assembler.run(names);
  return {out.str(),          object.str(),     state.errorCount,
          state.warningCount, state.cycleTotal, state.locationCounter};
}

std::vector<std::string> records(const std::string& object) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < object.size()) {
    const std::size_t end = object.find("\r\n", pos);
    if (end == std::string::npos) {
      // A tail without CR LF is kept and marked, so a test comparing exact records notices the
      // missing line end.
      lines.push_back(object.substr(pos) + "<no CR LF>");
      break;
    }
    lines.push_back(object.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

std::string objectBytes(const std::string& object) {
  std::string bytes;
  for (const std::string& record : records(object)) {
    if (record.rfind("S1", 0) != 0 || record.size() < 10) continue;
    // The count includes two address bytes and the checksum: count 05 leaves 2 data bytes, whose
    // digits start at column 8.
    const std::size_t count = std::stoul(record.substr(2, 2), nullptr, 16) - 3;
    for (std::size_t i = 0; i < count; ++i) {
      if (!bytes.empty()) bytes += ' ';
      bytes += record.substr(8 + 2 * i, 2);
    }
  }
  return bytes;
}

std::filesystem::path makeScratchDir(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("xasm_test_" + name + "_" + std::to_string(::getpid()));
  // The process id separates concurrent test processes, but one name used twice in a process gives
  // the same path, so earlier contents are cleared.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

bool haveSrecInfo() { return std::filesystem::exists(SREC_INFO); }

bool srecInfoAccepts(const std::filesystem::path& path) {
  const std::string command = std::string(SREC_INFO) + " '" + path.string() + "' > /dev/null 2>&1";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
}

std::string readFile(const std::filesystem::path& path) {
  // Binary mode keeps CR LF pairs intact on every platform.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace xasm::test
