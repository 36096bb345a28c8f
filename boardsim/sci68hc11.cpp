#include "sci68hc11.h"

namespace boardsim {

std::uint8_t Sci68hc11::read(std::uint16_t offset) {
  switch (offset) {
    case kBaud:
      return baud_;
    case kSccr1:
      return sccr1_;
    case kSccr2:
      return sccr2_;
    case kScsr:
      return static_cast<std::uint8_t>(kTransmitEmpty | kTransmitDone |
                                       (receiving() && line_.hasInput() ? kReceiveFull : 0));
    default:
      if (receiving() && line_.hasInput()) lastReceived_ = line_.take();
      return lastReceived_;
  }
}

void Sci68hc11::write(std::uint16_t offset, std::uint8_t value) {
  switch (offset) {
    case kBaud:
      baud_ = value;
      break;
    case kSccr1:
      sccr1_ = value;
      break;
    case kSccr2:
      sccr2_ = value;
      break;
    case kScsr:
      break;  // status is read-only
    default:
      if ((sccr2_ & kTransmitterOn) != 0) line_.send(value);
  }
}

}  // namespace boardsim
