// Helpers for the assembler tests: assemble text held in memory, read back
// the object bytes, make scratch directories.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "xasm/cpu.h"

namespace xasm::test {

struct Flags {
  bool listing = false;
  bool cycleCounting = false;
  bool symbolTable = false;
  bool crossReference = false;
  Cpu cpu = Cpu::m6800;
};

struct Result {
  std::string out;     // everything the run printed
  std::string object;  // the S-record text
  int errors = 0;
  int warnings = 0;
  std::uint32_t cycleTotal = 0;
  std::uint16_t endAddress = 0;  // location counter after the last pass run
};

// Assembles `source` as the single file "t.asm" (both passes).
Result assemble(const std::string& source, Flags flags = {});

// Assembles several named sources as one program; names not given cannot
// be opened.
using Sources = std::vector<std::pair<std::string, std::string>>;
Result assembleFiles(const Sources& sources, const std::vector<std::string>& names,
                     Flags flags = {});

// The data bytes of all S1 records, in order, as "86 41 ..." (upper case).
std::string objectBytes(const std::string& object);

// The S-record lines without their CR LF.
std::vector<std::string> records(const std::string& object);

// A fresh, empty directory under the system temporary directory.
std::filesystem::path makeScratchDir(const std::string& name);

// srec_info (package srecord) reads S-record files and verifies checksums.
bool haveSrecInfo();
bool srecInfoAccepts(const std::filesystem::path& path);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& text);

}  // namespace xasm::test
