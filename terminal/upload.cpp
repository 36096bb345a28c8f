#include "terminal/upload.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "caret.h"
#include "files/file_request.h"
#include "platform/dos/file.h"
#include "platform/dos/find.h"
#include "platform/keyboard.h"
#include "terminal/board_go.h"
#include "terminal/terminal_step.h"
#include "terminal/upload_reader.h"
#include "ui/number_text.h"
#include "ui/primitives.h"

namespace terminal {

namespace {

using platform::dos::File;

constexpr int kProgressRow = 1, kProgressColumn = 77;
// The upload looks at the keyboard and the line at least this often, in
// line time and in its waits, so Esc and a lost device end it at once.
constexpr double kLookEvery = 0.05;
constexpr double kAssumedSpeed = 9600;  // when the COMM entry gives none
// An abort message stays on the status row this long.
constexpr double kAbortNoticeSeconds = 5.0;

// How many characters the line carries in kLookEvery (10 bits each).
std::size_t chunkFor(double bitsPerSecond) {
  const double speed = bitsPerSecond > 0 ? bitsPerSecond : kAssumedSpeed;
  return std::clamp<std::size_t>(static_cast<std::size_t>(speed / 10 * kLookEvery), 1,
                                 UploadReader::kBufferBytes);
}

class Upload {
 public:
  Upload(TerminalContext& ctx, const UploadPlan& plan, std::int64_t fileSize)
      : ctx_(ctx),
        plan_(plan),
        fileSize_(fileSize),
        chunk_(chunkFor(ui::numericValue(ctx.strings.field(program::entry::kComm, 2)))),
        lostAtStart_(ctx.port.linesLost()) {}

  UploadResult run(UploadReader& reader) {
    if (!plan_.command.empty()) {
      sendText(plan_.command);
      endLine(plan_.command.size());
    }
    UploadReader::Piece piece;
    std::size_t lineLength = 0;
    bool lineStart = true;
    while (!stopped()) {
      const platform::dos::Result<bool> more = reader.next(piece);
      if (!more) {
        reportFileError(ctx_, more.error(), plan_.path);
        result_.fileError = true;
        break;
      }
      if (!*more) break;
      if (lineStart) {
        ++line_;
        lineLength = 0;
        if (piece.endsLine && !result_.startAddress) result_.startAddress = s9StartAddress(piece.text);
      }
      lineEndRead_ = piece.endsLine;
      lineLength += piece.text.size();
      sendText(piece.text);
      if (piece.endsLine && !stopped()) endLine(lineLength);
      lineStart = piece.endsLine;
    }
    if (result_.lost) countLines(reader);
    return result_;
  }

 private:
  bool stopped() const { return result_.escaped || result_.lost; }

  void readUploadKey() {
    if (keyNow(ctx_.tk) == platform::Key::character(platform::key::kEscape)) result_.escaped = true;
  }

  // The device went away (even when it is back by now): what follows would
  // go into a new device, or nowhere.
  bool checkLine() {
    if (!result_.lost && (ctx_.port.waitingForDevice() || ctx_.port.linesLost() != lostAtStart_))
      result_.lost = true;
    return !result_.lost;
  }

  // A wait in slices, looking at the keyboard and the line after each.
  void wait(double seconds) {
    while (seconds > 0 && !stopped()) {
      const double slice = std::min(seconds, kLookEvery);
      ctx_.tk.pc.sleep(slice);
      seconds -= slice;
      readUploadKey();
      checkLine();
    }
  }

  // A piece goes through the terminal step when it must be echoed or when
  // the board has something to show first; otherwise straight to the port.
  void sendPiece(std::string_view piece) {
    if (!checkLine()) return;
    ctx_.state.pendingKey = piece;
    if (isOn(ctx_.settings, program::setting::kLocalEcho) || ctx_.port.dataWaiting()) {
      terminalStep(ctx_);
    } else {
      ctx_.port.sendText(piece);
      ctx_.state.pendingKey.clear();
    }
  }

  // A line's text (or a part of a long one): in pieces of what the line
  // carries in a moment, or character by character with the delay.
  void sendText(std::string_view text) {
    if (plan_.characterDelay == 0) {
      do {
        if (!text.empty()) sendPiece(text.substr(0, chunk_));
        text.remove_prefix(std::min(chunk_, text.size()));
        readUploadKey();
      } while (!text.empty() && !stopped());
      return;
    }
    for (std::size_t k = 0; k < text.size() && !stopped(); ++k) {
      sendPiece(text.substr(k, 1));
      readUploadKey();
      wait(plan_.characterDelay);
    }
  }

  // The carriage return after a line of `length` characters, the
  // progress, the prompt handshake and the line delay.
  void endLine(std::size_t length) {
    if (!checkLine() || stopped()) return;
    // The prompt is looked for from the carriage return on: a quick board
    // answers while the step that sends it is still serving.
    std::string answer;
    ctx_.state.pendingKey = "\r";
    terminalStep(ctx_, &answer);
    readUploadKey();
    if (stopped()) return;
    result_.sentCount += static_cast<std::int64_t>(length) + 1;
    showProgress();
    if (!plan_.prompt.empty() && !awaitPrompt(answer)) return;
    wait(plan_.lineDelay);
  }

  void showProgress() {
    if (fileSize_ > 0) {
      result_.percentage = static_cast<int>(
          std::nearbyint(static_cast<double>(result_.sentCount) / static_cast<double>(fileSize_) * 100.0));
    }
    const ui::NamedColours& c = ctx_.tk.colours;
    ui::FastPrint(ctx_.tk, progressText(result_.percentage), kProgressRow, kProgressColumn,
                  ui::on(c.brightWhite, c.red));
  }

  // Runs the terminal until the prompt is in what arrived since the line's
  // carriage return, Esc, or the line lost. Every kept character counts,
  // so a prompt of several characters arriving in one step is found; a
  // step with nothing received idles until the board, the keyboard or the
  // driver's news wakes it.
  bool awaitPrompt(std::string& answer) {
    for (;;) {
      if (answer.find(plan_.prompt) != std::string::npos) return true;
      // Only the tail can still begin the prompt.
      if (answer.size() >= plan_.prompt.size()) answer.erase(0, answer.size() - (plan_.prompt.size() - 1));
      const bool activity = terminalStep(ctx_, &answer);
      readUploadKey();
      if (stopped() || !checkLine()) return false;
      if (!activity) ctx_.tk.pc.waitForEvent();
    }
  }

  // For the abort message: the line in progress and the file's line count.
  void countLines(UploadReader& reader) {
    result_.lostAtLine = std::max<std::int64_t>(line_, 1);
    std::int64_t lines = line_ - (lineEndRead_ ? 0 : 1);
    UploadReader::Piece piece;
    for (platform::dos::Result<bool> more = reader.next(piece); more && *more; more = reader.next(piece))
      if (piece.endsLine) ++lines;
    result_.lineCount = std::max(lines, result_.lostAtLine);
  }

  TerminalContext& ctx_;
  const UploadPlan& plan_;
  std::int64_t fileSize_;
  std::size_t chunk_;
  unsigned lostAtStart_;
  std::int64_t line_ = 0;    // the file's line being sent, from 1
  bool lineEndRead_ = true;  // its last piece has been read
  UploadResult result_;
};

// The size by the directory scan; nothing when the scan does not find it.
std::optional<std::int64_t> scannedSize(const TerminalContext& ctx, std::string_view path) {
  auto search = platform::dos::DirectorySearch::findFirst(ctx.drives, path, 0);
  if (!search) return std::nullopt;
  return search->entry().size;
}

double hundredths(std::string_view field) { return ui::numericValue(field) / 100.0; }

UploadPlan planFor(const TerminalContext& ctx, std::string path) {
  UploadPlan plan;
  plan.path = std::move(path);
  plan.lineDelay = hundredths(ctx.strings.field(program::entry::kUploadOptions, 2));
  plan.prompt = fromCaretNotation(ctx.strings.field(program::entry::kUploadOptions, 3));
  plan.command = ctx.strings.field(program::entry::kUploadOptions, 4);
  return plan;
}

int selectedProfileSlot(const program::SettingsTable& settings) {
  for (int slot = 1; slot <= program::kProfileCount; ++slot)
    if (settings[program::setting::kProfileSlotBase + slot] == ui::kRadioOn) return slot;
  return 0;
}

// The file the capture is writing: sending it would feed the board's echo
// back into it without end.
bool isCaptureFile(const TerminalContext& ctx, std::string_view path) {
  return ctx.state.captureFile && platform::dos::namesOpenFile(ctx.drives, path, ctx.state.captureFile->descriptor());
}

void reportLost(TerminalContext& ctx, const UploadResult& result) {
  ctx.showHeldStatus("Upload aborted: " + portNameOf(ctx) + " lost at line " + std::to_string(result.lostAtLine) +
                         " of " + std::to_string(result.lineCount),
                     ui::StatusMode::Error, kAbortNoticeSeconds);
}

}  // namespace

std::string progressText(int percentage) {
  const std::string digits = "00 " + std::to_string(percentage);
  return digits.substr(digits.size() - 2) + "%";
}

UploadResult runUpload(TerminalContext& ctx, const UploadPlan& plan) {
  if (isCaptureFile(ctx, plan.path)) {
    ctx.showStatus(fittedToStatusRow(plan.path + " is the capture file: end the capture before uploading it"),
                   ui::StatusMode::Error);
    return {};
  }
  const std::int64_t size = scannedSize(ctx, plan.path).value_or(0);
  // A device or a pipe in the upload's name could keep it reading forever.
  platform::dos::Result<File> file = File::open(ctx.drives, plan.path, File::Mode::Read);
  if (!file) {
    reportFileError(ctx, file.error(), plan.path);
    return {};
  }
  ui::MouseHide(ctx.tk, ctx.tk.mouseFlag);
  ui::SaveBarLine(ctx.tk);
  ui::HighlightBarTitle(ctx.tk, " File ", "Uploading File");
  ctx.state.uploadInProgress = true;
  ctx.showStatus(plan.path, ui::StatusMode::Notice);
  UploadReader reader([&](char* into, std::size_t count) { return file->read(into, count); });
  UploadResult result = Upload(ctx, plan, size).run(reader);
  if (const platform::dos::Status closed = file->close(); !closed)
    reportFileError(ctx, closed.error(), plan.path);
  ui::RestoreSaved(ctx.tk);
  ui::MouseShow(ctx.tk, ctx.tk.mouseFlag);
  ctx.state.uploadInProgress = false;
  if (result.lost) {
    reportLost(ctx, result);
  } else if (!result.escaped && !result.fileError && ctx.settings[program::setting::kGoAfterUpload] == 1) {
    result.started = startProgram(ctx, result.startAddress, plan.path);
  }
  return result;
}

std::optional<std::string> currentOutputPath(TerminalContext& ctx) {
  const int slot = selectedProfileSlot(ctx.settings);
  if (slot > 0 && ctx.up) ctx.up->buildWorkingCopy(slot);
  const std::string& name = ctx.strings.field(program::entry::kObject, 3);
  if (name.empty()) return std::nullopt;
  std::string path = ctx.strings.field(program::entry::kSource, 1) + name;
  if (!scannedSize(ctx, path)) return std::nullopt;
  return path;
}

void uploadCurrentOutputFile(TerminalContext& ctx) {
  std::optional<std::string> path = currentOutputPath(ctx);
  if (!path) return;
  UploadPlan plan = planFor(ctx, std::move(*path));
  ctx.tk.console.setColours(ctx.tk.workForeground, ctx.tk.workBackground);
  // This command has always waited one hundredth less between characters,
  // so a field of 001 sends whole lines at once.
  plan.characterDelay =
      std::max(0.0, (ui::numericValue(ctx.strings.field(program::entry::kUploadOptions, 1)) - 1) / 100.0);
  runUpload(ctx, plan);
}

void uploadOtherFile(TerminalContext& ctx) {
  const std::string path =
      files::fileSelector(ctx.tk, ctx.strings, ctx.files, files::SelectorPurpose::Upload, true);
  if (path.empty()) return;
  if (!scannedSize(ctx, path)) {
    // Opening it would raise "file not found", which the error table keeps
    // for the configuration file and treats as fatal.
    ctx.showStatus("File not found: " + path, ui::StatusMode::Error);
    return;
  }
  UploadPlan plan = planFor(ctx, path);
  plan.characterDelay = hundredths(ctx.strings.field(program::entry::kUploadOptions, 1));
  runUpload(ctx, plan);
}

}  // namespace terminal
