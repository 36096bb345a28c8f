// Fuzzes the terminal input decoder and the models it feeds.
//
// Input: the first byte chooses the locale (bit 0: UTF-8); then every byte is
// a unit, except 0xFE t (the clock moves on t milliseconds) and 0xFF k (the
// ncurses key code KEY_MIN + k).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/input_event.h"
#include "platform/tty_input.h"

#define NCURSES_NOMACROS
#include <curses.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  platform::TtyInputDecoder decoder(platform::TtyInputDecoder::Options{(data[0] & 1) != 0, 25, 250});
  platform::Keyboard keyboard;
  platform::MouseDriver mouse(true);
  const platform::ScreenPlacement placement{3, 11, 25, 80};
  std::int64_t now = 0;
  for (std::size_t i = 1; i < size; ++i) {
    if ((data[i] == 0xFE || data[i] == 0xFF) && i + 1 < size) {
      if (data[i] == 0xFE) {
        now += data[++i];
      } else {
        decoder.feed(KEY_MIN + data[++i], now);
      }
      continue;
    }
    decoder.feed(data[i], now);
    if (const auto due = decoder.deadline(); due && *due < now) std::abort();  // a stale pending state
  }
  decoder.expire(now + 1000);
  if (decoder.deadline()) std::abort();  // silence decides everything
  for (const platform::InputEvent& event : decoder.takeEvents()) {
    const bool isMouse = event.kind == platform::InputEvent::Kind::MousePress ||
                         event.kind == platform::InputEvent::Kind::MouseRelease ||
                         event.kind == platform::InputEvent::Kind::MouseMove;
    if (isMouse && (event.row < 1 || event.col < 1)) std::abort();
    if (event.kind == platform::InputEvent::Kind::Ascii && event.code == 0)
      std::abort();  // would read as an extended key
    platform::deliver(event, keyboard, mouse, placement);
  }
  keyboard.clearAltFlag();
  while (keyboard.readByte() >= 0) {
  }
  return 0;
}
