#include "record_converter.h"

#include <utility>

namespace srecconv {

namespace {

// Character positions of an S-record (0-based): type 0-1, byte count 2-3,
// address 4-7, data from 8 up to the two checksum characters at the end.
constexpr std::size_t kAddressStart = 4;
constexpr std::size_t kAddressLength = 4;
constexpr std::size_t kDataStart = 8;
constexpr std::size_t kChecksumLength = 2;
constexpr char kCtrlZ = '\x1a';

std::string_view dataField(std::string_view record) {
  if (record.size() < kDataStart + kChecksumLength) return {};
  return record.substr(kDataStart, record.size() - kDataStart - kChecksumLength);
}

}  // namespace

bool isConvertedRecord(std::string_view line) {
  return line.starts_with("S1") || line.starts_with("S9");
}

// "S1050000ABCD82" gives "M 0000", then "AB CD ", each ended by CR LF.
std::string monitorLinesFor(std::string_view record) {
  std::string out = "M ";
  if (record.size() > kAddressStart) out += record.substr(kAddressStart, kAddressLength);
  out += "\r\n";
  const std::string_view data = dataField(record);
  for (std::size_t i = 0; i < data.size(); i += 2) {
    out += data.substr(i, 2);
    out += ' ';
  }
  out += "\r\n";
  return out;
}

RecordConverter::RecordConverter(RecordSink sink) : sink_(std::move(sink)) {}

void RecordConverter::feed(std::string_view bytes) {
  for (const char c : bytes) {
    if (c == kCtrlZ) {
      ++heldCtrlZ_;
      continue;
    }
    // Ctrl-Z bytes followed by more input were text after all.
    line_.append(heldCtrlZ_, kCtrlZ);
    heldCtrlZ_ = 0;
    if (c == '\r' || c == '\n') {
      endLine();
    } else {
      line_ += c;
    }
  }
}

void RecordConverter::finish() {
  heldCtrlZ_ = 0;
  endLine();
}

void RecordConverter::endLine() {
  if (isConvertedRecord(line_)) {
    ++recordCount_;
    sink_(recordCount_, monitorLinesFor(line_));
  }
  line_.clear();
}

}  // namespace srecconv
