#include "platform/pc.h"

namespace platform {

bool Pc::keyWaiting() {
  pollInput();
  if (!keyboard_.waiting()) {
    idle(kIdleMilliseconds);
    pollInput();
  }
  return keyboard_.waiting();
}

std::string Pc::readKey() {
  if (!keyWaiting()) return {};
  return keyboard_.readKey();
}

std::uint8_t Pc::readKeyByte() {
  while (!keyWaiting()) {
  }
  return static_cast<std::uint8_t>(keyboard_.readByte());
}

void Pc::mouseCall(std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx, std::uint16_t& dx) {
  pollInput();
  const bool isPoll = ax == 0x03 || ax == 0x05 || ax == 0x06;
  // Typed-ahead keys are work to do: a mouse poll only sleeps when the
  // keyboard is quiet too, so a paste is not slowed to one key per idle.
  if (isPoll && mouse_.present() && !mouse_.takeNewEvents() && !keyboard_.waiting()) {
    idle(kIdleMilliseconds);
    pollInput();
    mouse_.takeNewEvents();
  }
  mouse_.call(ax, bx, cx, dx);
}

}  // namespace platform
