// The mouse driver (the PC's interrupt 33h services) over terminal mouse
// reports.
//
// The program calls the driver's functions by name (reset, show, hide,
// status, press and release counts, limits, text cursor, kind); `call` is
// the same driver in its register form, AX selecting the function. The
// backend feeds button and motion events in text cells. Positions are the
// driver's virtual pixels, 8 x 8 per cell. The driver counts presses and
// releases per button with the position of the last one, as programs rely on
// those counts to see a click that happened between two polls. A driver that
// is not present does nothing and answers zeros.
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
  static constexpr int kButtons = 3;
  static constexpr int kLeft = 0, kRight = 1, kMiddle = 2;

  // A place in virtual pixels, and the text cell it lies in.
  struct Place {
    std::uint16_t x = 0, y = 0;
    int row() const { return y / 8 + 1; }
    int col() const { return x / 8 + 1; }
  };
  // The buttons down (bit 0 left, bit 1 right, bit 2 middle) and the pointer.
  struct Status {
    std::uint16_t buttons = 0;
    Place at;
  };
  // A button's presses or releases since the last look, and where the last
  // one happened.
  struct Clicks {
    std::uint16_t count = 0;
    Place at;
  };
  // What kind of mouse this is and the interrupt line it uses.
  struct Kind {
    std::uint8_t type = 0, irq = 0;
  };

  explicit MouseDriver(bool present = false) : present_(present) {}

  bool present() const { return present_; }

  // --- fed by the backend (1-based text cells) ---
  void buttonEvent(int button, bool pressed, int row, int col);
  void moveTo(int row, int col);

  // --- the driver's functions ---
  // Back to the start state (pointer hidden, no counts, whole-screen
  // limits); true when a driver is there.
  bool reset();
  // Hides are counted: the pointer shows again once as many shows have
  // followed. Shows are not counted past that, so one hide always hides a
  // shown pointer.
  void showPointer();
  void hidePointer();
  Status status() const;
  // The counts of `button` (kLeft, kRight, kMiddle; any other reads the
  // left's), cleared by the look.
  Clicks takePresses(int button);
  Clicks takeReleases(int button);
  // The pointer is kept inside the limits (given either way round).
  void setHorizontalLimits(std::uint16_t first, std::uint16_t last);
  void setVerticalLimits(std::uint16_t first, std::uint16_t last);
  // A software text cursor: the masks are kept; the renderer inverts the cell.
  void setTextCursor(std::uint16_t screenMask, std::uint16_t cursorMask);
  Kind kind() const;

  // The same driver in its register form: AX selects the function.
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
  Clicks take(std::array<Counter, kButtons>& counters, int button);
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
