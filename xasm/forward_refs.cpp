/*
 * Works as a queue: only the pending record is compared, so pass 2 must ask about lines in the
 * order they were recorded.
 */
#include "xasm/forward_refs.h"

namespace xasm {

void ForwardReferences::record(std::uint16_t fileIndex, std::uint32_t line) {
  records_.push_back({fileIndex, line});
}

bool ForwardReferences::consumeIfPending(std::uint16_t fileIndex, std::uint32_t line) {
  if (next_ >= records_.size()) return false;
  const Record& pending = records_[next_];
  if (pending.fileIndex != fileIndex || pending.line != line) return false;
  ++next_;
  return true;
}

}  // namespace xasm
