#include "terminal/upload.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "caret.h"
#include "platform/dos/file.h"
#include "platform/dos/find.h"
#include "platform/keyboard.h"
#include "terminal/terminal_step.h"
#include "ui/number_text.h"
#include "ui/primitives.h"

namespace terminal {

namespace {

using platform::dos::File;

constexpr int kProgressRow = 1, kProgressColumn = 77;

class Upload {
 public:
  Upload(TerminalContext& ctx, const UploadPlan& plan, std::int64_t fileSize)
      : ctx_(ctx), plan_(plan), fileSize_(fileSize) {}

  UploadResult run(File& file) {
    if (!plan_.command.empty()) sendLine(plan_.command);
    std::string line;
    while (!escaped()) {
      platform::dos::Result<bool> more = file.readLine(line);
      if (!more) {
        reportFileError(ctx_, more.error(), plan_.path);
        break;
      }
      if (!*more) break;
      sendLine(line);
    }
    return result_;
  }

 private:
  bool escaped() const { return result_.escaped; }

  void readUploadKey() {
    if (keyNow(ctx_.tk) == platform::Key::character(platform::key::kEscape)) result_.escaped = true;
  }

  // A piece goes through the terminal step when it must be echoed or when
  // the board has something to show first; otherwise straight to the port.
  void sendPiece(std::string_view piece) {
    ctx_.state.pendingKey = piece;
    if (isOn(ctx_.settings, program::setting::kLocalEcho) || ctx_.port.dataWaiting()) {
      terminalStep(ctx_);
    } else {
      ctx_.port.sendText(piece);
      ctx_.state.pendingKey.clear();
    }
  }

  void sendLine(std::string_view line) {
    if (plan_.characterDelay == 0) {
      if (!line.empty()) sendPiece(line);
      readUploadKey();
    } else {
      for (std::size_t k = 0; k < line.size() && !escaped(); ++k) {
        sendPiece(line.substr(k, 1));
        ctx_.tk.pc.sleep(plan_.characterDelay);
        readUploadKey();
      }
    }
    if (escaped()) return;
    // The prompt is looked for from the carriage return on: a quick board
    // answers while the step that sends it is still serving.
    std::string answer;
    ctx_.state.pendingKey = "\r";
    terminalStep(ctx_, &answer);
    readUploadKey();
    if (escaped()) return;
    result_.sentCount += static_cast<std::int64_t>(line.size()) + 1;
    showProgress();
    if (!plan_.prompt.empty() && !awaitPrompt(answer)) return;
    ctx_.tk.pc.sleep(plan_.lineDelay);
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
  // carriage return, or Esc. Every kept character counts, so a prompt of
  // several characters arriving in one step is found; a step with nothing
  // received idles until the board or the keyboard wakes it.
  bool awaitPrompt(std::string& answer) {
    for (;;) {
      if (answer.find(plan_.prompt) != std::string::npos) return true;
      // Only the tail can still begin the prompt.
      if (answer.size() >= plan_.prompt.size()) answer.erase(0, answer.size() - (plan_.prompt.size() - 1));
      const bool activity = terminalStep(ctx_, &answer);
      readUploadKey();
      if (escaped()) return false;
      if (!activity) ctx_.tk.pc.waitForEvent();
    }
  }

  TerminalContext& ctx_;
  const UploadPlan& plan_;
  std::int64_t fileSize_;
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

}  // namespace

std::string progressText(int percentage) {
  const std::string digits = "00 " + std::to_string(percentage);
  return digits.substr(digits.size() - 2) + "%";
}

UploadResult runUpload(TerminalContext& ctx, const UploadPlan& plan) {
  const std::int64_t size = scannedSize(ctx, plan.path).value_or(0);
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
  const UploadResult result = Upload(ctx, plan, size).run(*file);
  if (const platform::dos::Status closed = file->close(); !closed)
    reportFileError(ctx, closed.error(), plan.path);
  ui::RestoreSaved(ctx.tk);
  ui::MouseShow(ctx.tk, ctx.tk.mouseFlag);
  ctx.state.uploadInProgress = false;
  return result;
}

void uploadCurrentOutputFile(TerminalContext& ctx) {
  const int slot = selectedProfileSlot(ctx.settings);
  if (slot > 0 && ctx.hooks.buildWorkingCopy) ctx.hooks.buildWorkingCopy(slot);
  const std::string& name = ctx.strings.field(program::entry::kObject, 3);
  if (name.empty()) return;
  UploadPlan plan = planFor(ctx, ctx.strings.field(program::entry::kSource, 1) + name);
  if (!scannedSize(ctx, plan.path)) return;
  ctx.tk.console.setColours(ctx.tk.workForeground, ctx.tk.workBackground);
  // This command has always waited one hundredth less between characters,
  // so a field of 001 sends whole lines at once.
  plan.characterDelay =
      std::max(0.0, (ui::numericValue(ctx.strings.field(program::entry::kUploadOptions, 1)) - 1) / 100.0);
  runUpload(ctx, plan);
}

void uploadOtherFile(TerminalContext& ctx) {
  const std::string path =
      ctx.hooks.chooseFile ? ctx.hooks.chooseFile(" Upload File ") : askUploadFileName(ctx);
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
