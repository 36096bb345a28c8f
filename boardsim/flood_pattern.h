#pragma once
// Test traffic for the receive path and its flow control: exactly `size`
// bytes of printable characters cycling from '!' to '~', with CR LF after
// every 64 of them. The cycle length (94) is prime to the line length, so
// a lost or doubled piece shows.
#include <cstddef>
#include <string>

namespace boardsim {

std::string floodText(std::size_t size);

}  // namespace boardsim
