// KORVCHAN.DAT passes between two programs and may be left damaged by a
// crash: any bytes must parse without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "workflow/hand_off_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)workflow::parseHandOffFile(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
