// Forward-reference records: pass 1 notes every line that uses a symbol not
// yet defined; pass 2 forces the extended form on the same lines, so each
// instruction keeps the size it had in pass 1 and no address moves.
//
// The records stay in memory, private to the run, so concurrent runs in one
// directory cannot disturb each other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace xasm {

class ForwardReferences {
 public:
  void record(std::uint16_t fileIndex, std::uint32_t line);

  // Before pass 2: the first record becomes the pending one.
  void rewind() { next_ = 0; }

  // Answers whether the pending record is this line; if so, the next record
  // becomes the pending one.
  bool consumeIfPending(std::uint16_t fileIndex, std::uint32_t line);

 private:
  struct Record {
    std::uint16_t fileIndex;
    std::uint32_t line;
  };
  std::vector<Record> records_;
  std::size_t next_ = 0;
};

}  // namespace xasm
