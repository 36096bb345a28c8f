// The receive loop: each received character through the high-bit filter,
// the display table or the escape parser, and into the capture file.
//
// Characters are taken from the port in slices, so the cost of a received
// character is a copy and its display: the keyboard is read once a slice
// (which also sends the screen once a frame), not once a character.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "terminal/capture.h"
#include "display.h"
#include "escape_parser.h"
#include "terminal_serve.h"

namespace terminal {

namespace {

// While capture is on the loop gives way every hundred characters, so the
// pass gets to the keyboard and the capture indicator during a flood.
constexpr std::int32_t kCaptureSlice = 100;
// The most one read takes; and the most one loop takes, so that a flood
// that never ends still lets the step (and the upload) go on.
constexpr std::size_t kSliceBytes = 4096;
constexpr std::size_t kMostPerLoop = 64 * 1024;

// A board that sends BEL by the thousand would keep the host terminal
// ringing (and slow the terminal to its pace): at most this many beeps a
// second sound. Every BEL is still kept and captured.
constexpr double kBeepsPerSecond = 4;

void beepAtMostSoOften(TerminalContext& ctx) {
  TerminalState& state = ctx.state;
  const double now = ctx.tk.pc.secondsSinceMidnight();
  // A clock before the last beep: midnight has passed.
  if (state.lastBeepTime >= 0 && now >= state.lastBeepTime && now < state.lastBeepTime + 1 / kBeepsPerSecond)
    return;
  state.lastBeepTime = now;
  ctx.tk.pc.beep();
}

void applyEffect(StepRun& run, Displayed::Effect effect) {
  TerminalState& state = run.context.state;
  switch (effect) {
    case Displayed::Beep:
      beepAtMostSoOften(run.context);
      break;
    case Displayed::ShowCursor:
      state.cursorVisible = true;
      break;  // shown from the next pass
    case Displayed::HideCursor:
      state.cursorVisible = false;
      break;
    case Displayed::BeginEscape:
      beginEscape(state.escape);
      break;
    case Displayed::None:
      break;
  }
}

void applyEscape(StepRun& run, const EscapeAction& action, TerminalScreen& screen) {
  TerminalState& state = run.context.state;
  if (action.kind == EscapeAction::MoveCursor) {
    screen.moveTo(action.row, action.col);
  } else if (action.kind == EscapeAction::SetColours) {
    // The print attribute stays: the new colours apply from the next pass.
    state.foreground = action.foreground;
    state.background = action.background;
  }
}

// What stays the same for a whole loop.
struct LoopSetting {
  DisplayFilters filters;
  bool stripHighBit;
  bool capturing;
  EscapeLimits limits;
};

void handleReceived(StepRun& run, const LoopSetting& loop, std::uint8_t c, TerminalScreen& screen) {
  TerminalState& state = run.context.state;
  if (loop.stripHighBit && c >= 128) c -= 128;
  std::string kept;
  if (!state.escape.active) {
    Displayed shown = displayReceived(c, screen, loop.filters);
    applyEffect(run, shown.effect);
    kept = std::move(shown.kept);
  } else {
    kept.assign(1, static_cast<char>(c));
  }
  if (loop.capturing) {
    // The counter stops at its limit rather than wrap (a capture of 2 GB).
    if (state.captureCounter < INT32_MAX) ++state.captureCounter;
    if (kept == "\r" && run.suffixes.incoming) kept = "\r\n";
    run.captured += kept;
  }
  if (state.escape.active) applyEscape(run, feedEscape(state.escape, kept, loop.limits), screen);
  if (run.received) run.received->append(kept);
}

// How many characters the next slice may take: one when a key waits to be
// sent (or the Alt key is held for the menu bar), and with capture on no
// more than up to the character at which the loop gives way.
std::size_t sliceSize(const StepRun& run, const LoopSetting& loop) {
  const TerminalContext& ctx = run.context;
  if (!ctx.state.pendingKey.empty() || menuBarAsked(ctx)) return 1;
  if (!loop.capturing) return kSliceBytes;
  const std::int64_t toGiveWay =
      std::int64_t{run.referenceCount} + kCaptureSlice + 1 - std::int64_t{ctx.state.captureCounter};
  return static_cast<std::size_t>(std::clamp<std::int64_t>(toGiveWay, 1, kSliceBytes));
}

}  // namespace

void receiveLoop(StepRun& run) {
  TerminalContext& ctx = run.context;
  TerminalState& state = ctx.state;
  const LoopSetting loop{
      {isOn(ctx.settings, program::setting::kStripLinefeeds),
       isOn(ctx.settings, program::setting::kStripControl), run.suffixes.incoming},
      isOn(ctx.settings, program::setting::kStripHighBit),
      isOn(ctx.settings, program::setting::kCaptureOn) && state.captureFile != nullptr,
      {state.window.top, state.window.bottom, ctx.tk.workForeground, ctx.tk.workBackground}};
  TerminalScreen screen = terminalScreen(ctx, run.printAttr);
  std::uint8_t slice[kSliceBytes];
  std::size_t taken = 0;
  for (;;) {
    const std::size_t got = ctx.port.readReceived(slice, sliceSize(run, loop));
    if (got == 0) break;
    run.activity = true;
    run.taken += got;
    taken += got;
    for (std::size_t k = 0; k < got; ++k) handleReceived(run, loop, slice[k], screen);
    recordCursor(ctx, screen);
    if (loop.capturing &&
        std::int64_t{state.captureCounter} > std::int64_t{run.referenceCount} + kCaptureSlice) {
      run.referenceCount = state.captureCounter;
      break;
    }
    if (state.pendingKey.empty() && !state.uploadInProgress) state.pendingKey = keyNow(ctx.tk).bytes();
    // A key, or an Alt chord (or F10) for the menu bar, ends the loop.
    if (!state.pendingKey.empty() || menuBarAsked(ctx)) break;
    if (taken >= kMostPerLoop || !ctx.port.dataWaiting()) break;
  }
}

// Writes what the step captured; a failing write is reported once through
// the error handler and ends the capture, so a full disk does not stop the
// terminal with a message for every character that follows.
void flushCapture(StepRun& run) {
  TerminalContext& ctx = run.context;
  if (run.captured.empty() || !ctx.state.captureFile) return;
  const platform::dos::Status written = ctx.state.captureFile->write(run.captured);
  run.captured.clear();
  if (written) return;
  endCapture(ctx);
  reportFileError(ctx, written.error(), capturePath(ctx));
}

}  // namespace terminal
