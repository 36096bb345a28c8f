// The terminal's receive path on random bytes: whatever the board sends
// (broken escape sequences, control codes, floods), the terminal must not
// crash, must keep its cursor inside the window and must never write
// outside it. The first bytes pick the screen and the filters.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/dos/drives.h"
#include "platform/dos/error_handler.h"
#include "platform/headless_pc.h"
#include "platform/serial/fake_serial_port.h"
#include "program/table_numbers.h"
#include "terminal/terminal_context.h"
#include "terminal/terminal_step.h"
#include "ui/toolkit.h"

namespace {

class StringSink : public terminal::CaptureSink {
 public:
  platform::dos::Status write(std::string_view bytes) override {
    size += bytes.size();
    return {};
  }
  platform::dos::Status close() override { return {}; }
  std::size_t size = 0;
};

constexpr std::uint8_t kSentinel = 0xFE;
constexpr int kRowChoices[] = {25, 43, 50};

#define require(condition)                                                 \
  do {                                                                     \
    if (!(condition)) {                                                    \
      std::fprintf(stderr, "terminal invariant broken: %s\n", #condition); \
      std::abort();                                                        \
    }                                                                      \
  } while (0)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::uint8_t shape = data[0], filters = data[1], steps = data[2];
  const int rows = kRowChoices[shape % 3];
  platform::HeadlessPc pc(rows);
  ui::Toolkit tk(pc);
  program::SettingsTable settings;
  // On the heap: clang 14 crashes compiling these tables declared here.
  const auto strings = std::make_unique<program::StringTable>();
  const auto menus = std::make_unique<ui::MenuArrays>();
  terminal::TerminalState state;
  platform::serial::FakeSerialPort port;
  platform::dos::Drives drives(platform::dos::DriveMap{}, "/tmp");
  platform::dos::ErrorHandler errors(pc);
  files::FileContext files{drives, errors, "C:", 3, "C:"};
  terminal::TerminalContext ctx{tk, settings, *strings, *menus, state, port, drives, errors, files};

  const int top = (shape & 4) ? 1 : 2;
  const int bottom = (shape & 8) ? rows : rows - 1;
  namespace setting = program::setting;
  settings[setting::kMenuBarUnlocked] = top == 1 ? 1 : -1;
  settings[setting::kStatusLineShown] = bottom == rows ? -1 : 1;
  for (int bit = 0; bit < 4; ++bit)  // echo and the three strip filters
    settings[setting::kLocalEcho + bit] = (filters >> bit) & 1 ? 1 : -1;
  settings[setting::kAddLinefeedMode] = static_cast<std::int16_t>((filters >> 4) & 3);
  settings[setting::kCaptureOn] = -1;
  if (filters & 0x40) {
    settings[setting::kCaptureOn] = 1;
    state.captureFile = std::make_unique<StringSink>();
  }
  state.window = {top, bottom};
  state.lastRefreshTime = pc.secondsSinceMidnight();  // the status row is the status line's, not tested here
  tk.workCursor.row = top + (shape >> 4) % (bottom - top + 1);
  tk.workCursor.col = 1 + (steps % 80);
  tk.workForeground = 7;
  tk.workBackground = 1;
  // Everything outside the window holds a sentinel that must survive.
  for (int r = 1; r <= rows; ++r)
    if (r < top || r > bottom)
      for (int c = 1; c <= 80; ++c) pc.video().put(r, c, kSentinel, kSentinel);
  port.open({});
  port.receive(std::string(reinterpret_cast<const char*>(data + 3), size - 3));

  // The data arrives in one go; several steps drain it, as the main loop would.
  for (int k = 0; k <= steps % 8 || port.dataWaiting(); ++k) {
    terminal::terminalStep(ctx);
    require(tk.workCursor.row >= top && tk.workCursor.row <= bottom);
    require(tk.workCursor.col >= 1 && tk.workCursor.col <= 80);
    require(state.foreground >= 0 && state.foreground <= 31);
    require(state.background >= 0 && state.background <= 7);
    require(state.escape.buffer.size() <= 3);
    if (k > 1 << 20) break;
  }
  require(pc.video().rows() == rows);
  for (int r = 1; r <= rows; ++r)
    if (r < top || r > bottom)
      for (int c = 1; c <= 80; ++c) require(pc.video().at(r, c) == (platform::Cell{kSentinel, kSentinel}));
  return 0;
}
