// pc-exercise: a tiny program on the tty PC. It draws boxes in CP437
// line drawing and colours, then shows every key, Alt chord, menu-bar
// request and mouse event the keyboard and mouse models see. q ends it.
//
// Usage: pc-exercise [/IM] [/BW]
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <string>

#include "platform/tty_pc.h"

namespace {

using platform::Key;
using platform::Pc;

// Each byte of s fills one cell, so CP437 codes written as \x escapes reach video memory
// unchanged. Nothing here wraps or clips; the caller keeps row and column, both counted from 1, on
// the screen.
void text(Pc& pc, int row, int col, const std::string& s, std::uint8_t attr) {
  for (std::size_t i = 0; i < s.size(); ++i)
    pc.video().put(row, col + static_cast<int>(i), static_cast<std::uint8_t>(s[i]), attr);
}

// Frame codes: top-left, horizontal, top-right, vertical, bottom-right, bottom-left.
void box(Pc& pc, int top, int left, int bottom, int right, const std::uint8_t (&f)[6], std::uint8_t attr) {
  // Blanks the whole rectangle first, edges included, so nothing drawn there earlier shows through
  // the frame.
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) pc.video().put(r, c, ' ', attr);
  }
  for (int c = left + 1; c < right; ++c) {
    pc.video().put(top, c, f[1], attr);
    pc.video().put(bottom, c, f[1], attr);
  }
  for (int r = top + 1; r < bottom; ++r) {
    pc.video().put(r, left, f[3], attr);
    pc.video().put(r, right, f[3], attr);
  }
  pc.video().put(top, left, f[0], attr);
  pc.video().put(top, right, f[2], attr);
  pc.video().put(bottom, right, f[4], attr);
  pc.video().put(bottom, left, f[5], attr);
}

// The extended test comes first because code() is 0 for such keys. Only 32 to 126 are also shown
// quoted: 65 gives "ascii 65 'A'", 13 just "ascii 13".
std::string describeKey(Key key) {
  if (key.isExtended()) return "extended " + std::to_string(key.scan());
  const std::uint8_t c = key.code();
  std::string shown = c >= 32 && c < 127 ? std::string(" '") + key.character() + "'" : "";
  return "ascii " + std::to_string(c) + shown;
}

void run(Pc& pc) {
  static constexpr std::uint8_t kDouble[6] = {0xC9, 0xCD, 0xBB, 0xBA, 0xBC, 0xC8};
  static constexpr std::uint8_t kSingle[6] = {0xDA, 0xC4, 0xBF, 0xB3, 0xD9, 0xC0};
  auto& video = pc.video();
  video.clear(0x17);
  video.setBorderColour(4);
  box(pc, 1, 1, 25, 80, kDouble, 0x1F);
  text(pc, 1, 30, " pc-exercise ", 0x1E);
  box(pc, 3, 4, 8, 38, kSingle, 0x70);
  text(pc, 4, 6, "Single lines, black on white", 0x70);
  text(pc, 5, 6, "Blocks: \xB0\xB1\xB2\xDB\xDC\xDF", 0x74);
  text(pc, 6, 6, "Arrows: \x18\x19\x1A\x1B  Smile: \x01\x02", 0x71);
  box(pc, 3, 42, 8, 77, kDouble, 0x4E);
  text(pc, 4, 44, "Double lines, yellow on red", 0x4E);
  text(pc, 5, 44, "Bright bg:", 0x4E);
  text(pc, 5, 55, " white on bright ", 0xCF);
  for (int colour = 0; colour < 16; ++colour) {
    // Two full blocks per colour, in columns 44 to 75, inside the box. 0x40 keeps its red
    // background, so colour 4 blends into it.
    text(pc, 7, 44 + colour * 2, "\xDB\xDB", static_cast<std::uint8_t>(0x40 | colour));
  }
  text(pc, 10, 4, "Press keys, Alt+letters, F10, click the mouse. q ends.", 0x1F);
  text(pc, 11, 4,
       std::string("Adapter code: ") + std::to_string(pc.adapterCode()) + ", mouse " +
           (pc.mouse().present() ? "present" : "absent"),
       0x17);

  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;  // reset
  pc.mouseCall(ax, bx, cx, dx);
  ax = 1;
  pc.mouseCall(ax, bx, cx, dx);  // show the pointer
  // Functions 7 and 8 limit the pointer to the left and top pixel of the last cell: 632 / 8 + 1 is
  // column 80, 192 / 8 + 1 is row 25.
  ax = 7, cx = 0, dx = 632;
  pc.mouseCall(ax, bx, cx, dx);
  ax = 8, cx = 0, dx = 25 * 8 - 8;
  pc.mouseCall(ax, bx, cx, dx);

  std::deque<std::string> log;
  std::uint16_t lastButtons = 0;
  for (;;) {
    std::string seen;
    if (pc.keyWaiting()) {
      const Key key = pc.readKey();
      // Alt+q can end the program too: clearing the Alt flag below releases its letter as a plain
      // q.
      if (key == Key::character('q')) return;
      seen = "key " + describeKey(key);
    } else if (pc.keyboard().altHeld()) {
      // The clear must come before waiting(): it moves a chord's held letter into the buffer,
      // while the menu-bar key alone leaves the buffer empty.
      pc.keyboard().clearAltFlag();
      seen = pc.keyboard().waiting() ? "Alt chord, letter follows" : "menu bar requested (F10/F9)";
    }
    ax = 3;
    pc.mouseCall(ax, bx, cx, dx);
    if (bx != lastButtons) {
      // Separate registers keep the buttons and position from function 3 for the message. The zero
      // in pbx and rbx selects the left button on entry and is replaced by its count. Calling the
      // driver directly skips the idle that mouseCall() may do.
      std::uint16_t pax = 5, pbx = 0, pcx = 0, pdx = 0;
      pc.mouse().call(pax, pbx, pcx, pdx);
      std::uint16_t rax = 6, rbx = 0, rcx = 0, rdx = 0;
      pc.mouse().call(rax, rbx, rcx, rdx);
      seen = "mouse buttons " + std::to_string(bx) + " at row " + std::to_string(dx / 8 + 1) + " col " +
             std::to_string(cx / 8 + 1) + ", left presses " + std::to_string(pbx) + " releases " +
             std::to_string(rbx);
      lastButtons = bx;
    }
    // Passes without news, plain pointer motion among them, leave the log as it is.
    if (seen.empty()) continue;
    log.push_back(seen);
    if (log.size() > 12) log.pop_front();
    for (std::size_t i = 0; i < 12; ++i) {
      std::string line = i < log.size() ? log[i] : "";
      // Padding to 72 columns wipes what a longer line left there as the log scrolls; the twelve
      // lines fill rows 13 to 24, above the bottom frame.
      line.resize(72, ' ');
      text(pc, 13 + static_cast<int>(i), 4, line, 0x1B);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::TtyOptions options;
  for (int i = 1; i < argc; ++i) {
    if (strcasecmp(argv[i], "/IM") == 0)
      options.ignoreMouse = true;
    else if (strcasecmp(argv[i], "/BW") == 0)
      options.monochrome = true;
    else {
      std::fprintf(stderr, "usage: pc-exercise [/IM] [/BW]\n");
      return 1;
    }
  }
  try {
    auto pc = platform::makeTtyPc(options);
    run(*pc);
  } catch (const std::exception& e) {
    platform::emergencyRestoreTty();
    std::fprintf(stderr, "pc-exercise: %s\n", e.what());
    return 1;
  }
  return 0;
}
