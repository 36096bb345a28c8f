// The mouse driver (the PC's interrupt 33h services) over terminal mouse
// reports.
//
// The program calls `call` with the four registers, as it called the driver;
// the backend feeds button and motion events in text cells. Positions are
// the driver's virtual pixels, 8 x 8 per cell. The driver counts presses and
// releases per button with the position of the last one, as programs rely on
// those counts to see a click that happened between two polls.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

class MouseDriver {
 public:
  // Function 24h: a terminal mouse reports itself as a PS/2 mouse, which
  // shares no interrupt line with a serial port.
  static constexpr std::uint8_t kTypePs2 = 4;
  static constexpr std::uint8_t kIrqPs2 = 12;
  static constexpr int kButtons = 3;  // 0 left, 1 right, 2 middle

  explicit MouseDriver(bool present = false) : present_(present) {}

  bool present() const { return present_; }

  // --- fed by the backend (1-based text cells) ---
  void buttonEvent(int button, bool pressed, int row, int col);
  void moveTo(int row, int col);

  // --- the driver call: AX selects the function ---
  void call(std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx, std::uint16_t& dx);

  // For the renderer: the pointer is drawn inverted while shown.
  bool pointerShown() const { return present_ && showLevel_ > 0; }
  int pointerRow() const { return y_ / 8 + 1; }
  int pointerCol() const { return x_ / 8 + 1; }
  std::uint16_t buttonMask() const { return buttons_; }
  // True once after any event since the last call of this function: lets a
  // poll tell "nothing new" from "button still held".
  bool takeNewEvents();
  // Function 10's screen and cursor masks (the renderer inverts the cell).
  std::uint16_t textCursorScreenMask() const { return cursorScreenMask_; }
  std::uint16_t textCursorMask() const { return cursorMask_; }

 private:
  struct Counter {
    std::uint16_t count = 0;
    std::uint16_t x = 0;
    std::uint16_t y = 0;
  };
  void reset();
  std::uint16_t clampX(int x) const;
  std::uint16_t clampY(int y) const;

  bool present_;
  int showLevel_ = 0;  // shown when above 0, as the driver's cursor flag
  std::uint16_t x_ = 0, y_ = 0;
  std::uint16_t buttons_ = 0;
  std::array<Counter, kButtons> presses_{};
  std::array<Counter, kButtons> releases_{};
  std::uint16_t minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 199;
  std::uint16_t cursorScreenMask_ = 0x77FF, cursorMask_ = 0x7700;
  bool newEvents_ = false;
};

}  // namespace platform
