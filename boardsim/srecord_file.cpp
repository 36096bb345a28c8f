#include "srecord_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "srecord.h"

namespace boardsim {

namespace {

std::string recordErrorText(RecordError error) {
  switch (error) {
    case RecordError::NotARecord:
      return "not an S-record";
    case RecordError::Malformed:
      return "a bad S-record (its length, byte count or digits)";
    case RecordError::BadChecksum:
      return "a checksum error";
    case RecordError::Unsupported:
      return "a record with a 24- or 32-bit address; the board takes S1 and S9 records only";
    case RecordError::None:
      break;
  }
  return "?";
}

}  // namespace

std::string loadRecordFile(const std::string& path, Memory& memory) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot open the ROM file " + path + ": " + std::strerror(errno);
  std::vector<SRecord> data;
  std::size_t lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    RecordCheck check = checkRecord(line);
    if (check.error != RecordError::None) {
      return path + " line " + std::to_string(lineNumber) + ": " + recordErrorText(check.error) +
             "; give --rom an S19 file as an assembler writes it";
    }
    const char type = check.record.type;
    if (type == '1') data.push_back(std::move(check.record));
    if (type == '9') break;
  }
  if (in.bad()) return "cannot read the ROM file " + path;
  if (data.empty()) return path + " holds no S1 records; give --rom an S19 file as an assembler writes it";
  for (const SRecord& record : data) {
    for (std::size_t i = 0; i < record.data.size(); ++i) memory[(record.address + i) % kMemorySize] = record.data[i];
  }
  return {};
}

}  // namespace boardsim
