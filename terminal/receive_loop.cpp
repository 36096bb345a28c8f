// The receive loop: each received character through the high-bit filter,
// the display table or the escape parser, and into the capture file.
#include <climits>
#include <cstdint>
#include <string>

#include "terminal/capture.h"
#include "terminal/display.h"
#include "terminal/escape_parser.h"
#include "terminal/terminal_serve.h"

namespace terminal {

namespace {

// While capture is on the loop gives way every hundred characters, so the
// pass gets to the keyboard and the capture indicator during a flood.
constexpr std::int32_t kCaptureSlice = 100;

void applyEffect(StepRun& run, Displayed::Effect effect) {
  TerminalState& state = run.context.state;
  switch (effect) {
    case Displayed::Beep:
      run.context.tk.pc.beep();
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

// Writes what this loop captured; a failing write is reported once through
// the error handler and ends the capture, so a full disk does not stop the
// terminal with a message for every character that follows.
void flushCapture(StepRun& run, std::string& captured) {
  TerminalContext& ctx = run.context;
  if (captured.empty() || !ctx.state.captureFile) return;
  const platform::dos::Status written = ctx.state.captureFile->write(captured);
  captured.clear();
  if (written) return;
  endCapture(ctx);
  reportFileError(ctx, written.error(), capturePath(ctx));
}

}  // namespace

void receiveLoop(StepRun& run) {
  TerminalContext& ctx = run.context;
  TerminalState& state = ctx.state;
  const DisplayFilters filters{isOn(ctx.settings, ui::setting::kStripLinefeeds),
                               isOn(ctx.settings, ui::setting::kStripControl), run.suffixes.incoming};
  const bool stripHighBit = isOn(ctx.settings, ui::setting::kStripHighBit);
  const bool capturing = isOn(ctx.settings, ui::setting::kCaptureOn) && state.captureFile != nullptr;
  const EscapeLimits limits{state.window.top, state.window.bottom, ctx.tk.workForeground,
                            ctx.tk.workBackground};
  TerminalScreen screen = terminalScreen(ctx, run.printAttr);
  std::string captured;
  do {
    int c = ctx.port.readCharacter();
    run.activity = true;
    if (stripHighBit && c >= 128) c -= 128;
    std::string kept;
    if (!state.escape.active) {
      Displayed shown = displayReceived(static_cast<std::uint8_t>(c), screen, filters);
      applyEffect(run, shown.effect);
      kept = std::move(shown.kept);
    } else {
      kept.assign(1, static_cast<char>(c));
    }
    if (capturing) {
      // The counter stops at its limit rather than wrap (a capture of 2 GB).
      if (state.captureCounter < INT32_MAX) ++state.captureCounter;
      if (kept == "\r" && run.suffixes.incoming) kept = "\r\n";
      captured += kept;
    }
    if (state.escape.active) applyEscape(run, feedEscape(state.escape, kept, limits), screen);
    recordCursor(ctx, screen);
    if (run.received) run.received->append(kept);
    state.lastReceived = std::move(kept);
    if (capturing && std::int64_t{state.captureCounter} > std::int64_t{run.referenceCount} + kCaptureSlice) {
      run.referenceCount = state.captureCounter;
      // What is left waiting is work to do: the next idle wait (the menu
      // bar's mouse poll) must not sleep on it, as no new arrival wakes it.
      ctx.tk.pc.wake();
      break;
    }
    if (state.pendingKey.empty() && !state.uploadInProgress) state.pendingKey = keyNow(ctx.tk);
  } while (state.pendingKey.empty() && ctx.port.dataWaiting());
  flushCapture(run, captured);
}

}  // namespace terminal
