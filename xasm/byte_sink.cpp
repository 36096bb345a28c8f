/*
 * Counts each byte in both passes but lists and writes only in pass 2, the high byte of a word
 * first.
 */
#include "xasm/byte_sink.h"

namespace xasm {

void ByteSink::emitByte(std::uint8_t byte) {
  ++state_.locationCounter;
  if (state_.pass != 2) return;
  if (state_.listing && state_.listedCount < maxListedBytes) {
    state_.listedBytes[state_.listedCount++] = byte;
  }
  // The counter already stands one past this byte's address here.
  writer_.append(byte, state_.locationCounter);
}

void ByteSink::emitWord(std::uint16_t word) {
  emitByte(static_cast<std::uint8_t>(word >> 8));
  emitByte(static_cast<std::uint8_t>(word & 0xFF));
}

}  // namespace xasm
