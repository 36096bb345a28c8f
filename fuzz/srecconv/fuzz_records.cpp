// The converter on arbitrary input: no crash, and the output must not
// depend on how the input is split into chunks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "srecconv/record_converter.h"

namespace {

std::string convert(std::string_view input, std::size_t split) {
  std::string out;
  srecconv::RecordConverter converter([&](std::size_t, std::string_view lines) { out += lines; });
  converter.feed(input.substr(0, split));
  converter.feed(input.substr(split));
  converter.finish();
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (convert(input, 0) != convert(input, size / 2)) std::abort();
  return 0;
}
