#pragma once
// Helpers for driving a Monitor as a user on the line would: bytes put in
// memory with MM, a program run slice by slice until it stops.
#include <sstream>
#include <string>
#include <string_view>

#include "boardsim/monitor.h"

namespace boardsim::test {

// The keys that store the hex bytes ("86 41 3F") from address on with MM.
inline std::string storeKeys(std::string_view address, std::string_view hexBytes) {
  std::string keys = "MM " + std::string(address) + "\r";
  std::istringstream bytes{std::string(hexBytes)};
  for (std::string byte; bytes >> byte;) keys += byte + "\r";
  return keys + ".\r";
}

// Everything the running program sends until it stops; gives up (the text
// then shows no prompt) after a bound far beyond any test program.
inline std::string runToStop(Monitor& monitor) {
  std::string text;
  for (int slice = 0; slice < 1000 && monitor.runnable(); ++slice) text += monitor.runSlice(10000);
  return text;
}

}  // namespace boardsim::test
