#include "terminal/terminal_step.h"

#include <optional>
#include <string>

#include "program/menu_sets.h"
#include "terminal_serve.h"
#include "ui/primitives.h"

namespace terminal {

namespace {

constexpr int kPasses = 4;
constexpr int kUploadPasses = 1;
// With capture on a pass gives way every hundred characters, so the two
// serves of a step take only some hundred. During a flood the step serves
// on up to this many characters, so the main loop's round (the menu bar's
// poll, which sends the screen) comes a few hundred times a second, not at
// every few hundred characters.
constexpr std::size_t kServeOnUpTo = 256 * 1024;
// The longest a held message keeps the status row (past midnight too).
constexpr double kHeldNoticeSeconds = 10.0;

// Colours and cursor visibility set by the board take effect here, at the
// start of each pass.
// The text cursor at the terminal cursor, shown unless the board hid it.
void placeCursor(TerminalContext& ctx) {
  platform::VideoMemory& video = ctx.tk.pc.video();
  video.setCursor(ctx.tk.workCursor.row, ctx.tk.workCursor.col);
  video.setCursorVisible(ctx.state.cursorVisible);
  video.setCursorShape(platform::CursorShape::Underline);
}

void beginPass(StepRun& run) {
  TerminalContext& ctx = run.context;
  run.printAttr = terminalAttribute(ctx.state);
  ctx.tk.console.setColours(ctx.state.foreground, ctx.state.background);
  ui::SetBorderColour(ctx.tk, ctx.tk.workBackground);
  placeCursor(ctx);
}

void sendPendingKey(StepRun& run) {
  TerminalContext& ctx = run.context;
  std::string& key = ctx.state.pendingKey;
  if (key.empty() && !ctx.state.uploadInProgress) key = keyNow(ctx.tk).bytes();
  if (key.empty()) return;
  if (isOn(ctx.settings, program::setting::kLocalEcho)) localEcho(ctx, key, run.suffixes.outgoing);
  if (key == "\r" && run.suffixes.outgoing) key += '\n';
  ctx.port.sendText(key);
  key.clear();
  run.activity = true;
}

void serve(StepRun& run, int passes) {
  TerminalContext& ctx = run.context;
  for (int pass = 0; pass < passes; ++pass) {
    beginPass(run);
    if (ctx.port.dataWaiting()) {
      ui::MouseHide(ctx.tk, ctx.tk.mouseFlag);
      receiveLoop(run);
      ui::MouseShow(ctx.tk, ctx.tk.mouseFlag);
    }
    const bool capturing = isOn(ctx.settings, program::setting::kCaptureOn);
    ctx.state.updateCaptureIndicator(capturing);
    if (capturing) ctx.tk.pc.video().setCursor(ctx.tk.workCursor.row, ctx.tk.workCursor.col);
    sendPendingKey(run);
  }
}

// A message that must be read keeps the row (a clock far before its end:
// midnight has passed, and it is let go).
bool noticeHeld(TerminalContext& ctx) {
  const double now = ctx.tk.pc.secondsSinceMidnight();
  return now < ctx.state.noticeHeldUntil && now + kHeldNoticeSeconds >= ctx.state.noticeHeldUntil;
}

// The once-a-second refresh of the menu-bar clock and the status summary;
// a message from the serial driver (a device unplugged or back) takes the
// summary's place until the next refresh.
void refresh(TerminalContext& ctx) {
  TerminalState& state = ctx.state;
  const double now = ctx.tk.pc.secondsSinceMidnight();
  if (now < state.lastRefreshTime) state.lastRefreshTime = now - 1.0;  // midnight passed
  if (state.uploadInProgress || now <= state.lastRefreshTime + 1.0) return;
  if (ctx.settings[program::setting::kMenuBarUnlocked] == -1 && ctx.menus.menuSet == ui::kMainSet)
    program::ShowDateTime(ctx.tk);
  state.lastRefreshTime = now;
  if (noticeHeld(ctx)) return;
  state.noticeHeldUntil = 0;
  state.portNotConnected = ctx.port.whyNotConnected();
  if (showPortNews(ctx)) return;
  if (isOn(ctx.settings, program::setting::kStatusLineShown))
    ctx.showStatus({}, ui::StatusMode::Summary);
}

}  // namespace

bool showPortNews(TerminalContext& ctx) {
  if (noticeHeld(ctx)) return false;  // the news waits its turn
  const std::optional<std::string> message = ctx.port.takeStatusMessage();
  if (!message) return false;
  ctx.state.portNotConnected = ctx.port.whyNotConnected();
  ctx.showStatus(fittedToStatusRow(*message), ui::StatusMode::Notice);
  return true;
}

Suffixes suffixesFor(int mode) { return {mode == 1 || mode == 3, mode == 2 || mode == 3}; }

std::uint8_t terminalAttribute(const TerminalState& state) {
  const int blink = state.foreground >= 16 ? 0x80 : 0;
  return static_cast<std::uint8_t>(blink | (state.background & 0x07) << 4 | (state.foreground & 0x0F));
}

TerminalScreen terminalScreen(const TerminalContext& ctx, std::uint8_t attr) {
  return TerminalScreen(ctx.tk.pc.video(), ctx.state.window.top, ctx.state.window.bottom, ctx.tk.workCursor.row,
                        ctx.tk.workCursor.col, attr);
}

void recordCursor(TerminalContext& ctx, const TerminalScreen& screen) {
  ctx.tk.workCursor.row = screen.row();
  ctx.tk.workCursor.col = screen.col();
  ctx.tk.pc.video().setCursor(screen.row(), screen.col());
}

bool terminalStep(TerminalContext& ctx, std::string* received) {
  StepRun run{ctx, suffixesFor(ctx.settings[program::setting::kAddLinefeedMode])};
  run.received = received;
  const int passes = ctx.state.uploadInProgress ? kUploadPasses : kPasses;
  serve(run, passes);
  refresh(ctx);
  if (ctx.port.dataWaiting()) serve(run, passes);
  while (!ctx.state.uploadInProgress && run.taken < kServeOnUpTo && !menuBarAsked(ctx) &&
         ctx.port.dataWaiting())
    serve(run, passes);
  flushCapture(run);
  // The refresh's redraws hide the text cursor; the terminal shows it
  // again before it waits, or an idle terminal would look dead.
  placeCursor(ctx);
  // A busy step may leave data waiting (a key, the Alt key or capture made
  // it give way): the next idle wait (the menu bar's mouse poll) must not
  // sleep on it, as no new arrival wakes it. Keys and the Alt flag wait in
  // the keyboard, where that poll finds them without sleeping.
  if (run.activity && ctx.port.dataWaiting()) ctx.tk.pc.wake();
  return run.activity;
}

}  // namespace terminal
