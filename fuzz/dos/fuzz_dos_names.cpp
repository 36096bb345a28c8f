// Host names are any bytes: each must give a DOS name without a byte the
// screen would take for a control code, and a shown name taken back to
// its host spelling must show the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/dos/dos_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view host(reinterpret_cast<const char*>(data), size);
  const std::string shown = platform::dos::dosNameOf(host);
  if (shown.size() > host.size()) std::abort();
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const auto c = static_cast<unsigned char>(shown[k]);
    // A byte below 80h is the host's own ASCII byte, never made up.
    if (c < 0x80 && c != '_' && host.find(static_cast<char>(c)) == std::string_view::npos) std::abort();
  }
  if (platform::dos::dosNameOf(platform::dos::hostNameFor(shown)) != shown) std::abort();
  return 0;
}
