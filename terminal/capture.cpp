/*
 * Starts and stops the capture, keeping four things in step: the setting, the menu check mark, the
 * open sink and the indicator. Starting changes the counter and sink only once the file is open
 * and its size known; a cancel or failure before that just switches the mark off.
 */
#include "terminal/capture.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace terminal {

namespace {

using platform::dos::File;

void markCaptureOff(TerminalContext& ctx) {
  ctx.settings[program::setting::kCaptureOn] = -1;
  ctx.setMainItemState(program::menu::kFile, kCaptureItem, ui::kCheckOff);
}

}  // namespace

std::string capturePath(const TerminalContext& ctx) {
  return ctx.strings.field(program::entry::kCapture, 1) + ctx.strings.field(program::entry::kCapture, 2);
}

bool startCapture(TerminalContext& ctx, std::string_view path, ExistingFile existing) {
  if (existing == ExistingFile::Cancel) {
    markCaptureOff(ctx);
    return false;
  }
  const File::Mode mode = existing == ExistingFile::Append ? File::Mode::Append : File::Mode::Create;
  platform::dos::Result<File> file = File::open(ctx.drives, path, mode);
  // A failed open hands its error on as the size's error, so one test covers both steps.
  platform::dos::Result<std::int64_t> size =
      file ? file->size() : platform::dos::Result<std::int64_t>(file.error());
  if (!size) {
    reportFileError(ctx, size.error(), path);
    markCaptureOff(ctx);
    return false;
  }
  // A file larger than the counter can hold starts the count at its limit.
  ctx.state.captureCounter = static_cast<std::int32_t>(std::min<std::int64_t>(*size, INT32_MAX));
  ctx.state.captureFile = std::make_unique<FileCaptureSink>(std::move(*file));
  ctx.settings[program::setting::kCaptureOn] = 1;
  ctx.state.updateCaptureIndicator(true);
  return true;
}

void endCapture(TerminalContext& ctx) {
  // The setting can be 1 with no file open, because captureTextFile sets it before asking for the
  // name; an escaped question must still clear it.
  if (!isOn(ctx.settings, program::setting::kCaptureOn) && !ctx.state.captureFile) return;
  markCaptureOff(ctx);
  if (ctx.state.captureFile) {
    const platform::dos::Status closed = ctx.state.captureFile->close();
    ctx.state.captureFile.reset();
    if (!closed) reportFileError(ctx, closed.error(), capturePath(ctx));
  }
  ctx.state.updateCaptureIndicator(false);
}

}  // namespace terminal
