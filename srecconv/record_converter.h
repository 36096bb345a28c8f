#pragma once
// Turns S-record text into the BUFFALO download form: for every S1 and S9
// record the line "M " + address and a line of its data bytes, each followed
// by a blank, both ended by CR LF. Records are copied, not verified: byte
// counts, checksums and hex digits pass through as they stand.
//
// The converter is fed the input in chunks of any size; CR, LF and CR LF all
// end a line (empty lines are skipped anyway), so DOS and Unix files convert
// alike. Ctrl-Z bytes at the very end of the input are the DOS end-of-file
// mark, not text (the assembler reads its sources the same way); a Ctrl-Z
// with more input after it stays in its line.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace srecconv {

// True for the lines that are converted: those beginning with "S1" or "S9".
bool isConvertedRecord(std::string_view line);

// The two output lines (with their CR LF) for one converted record.
std::string monitorLinesFor(std::string_view record);

class RecordConverter {
 public:
  // Called once per converted record with its 1-based number and output text.
  using RecordSink = std::function<void(std::size_t recordNumber, std::string_view monitorLines)>;

  explicit RecordConverter(RecordSink sink);

  void feed(std::string_view bytes);
  // Ends the last line when the input did not end with a line end.
  void finish();

  std::size_t recordCount() const { return recordCount_; }

 private:
  void endLine();

  RecordSink sink_;
  std::string line_;
  std::size_t heldCtrlZ_ = 0;  // Ctrl-Z bytes not yet known to be text
  std::size_t recordCount_ = 0;
};

}  // namespace srecconv
