#include "workflow/hand_off.h"

#include "workflow/lent_terminal.h"
#include <algorithm>
#include <array>

#include "platform/dos/file.h"
#include "platform/dos/file_replacement.h"
#include "ui/dialogs.h"

namespace workflow {

namespace {

using platform::dos::File;

// A saved text must be longer than this to be put back; one of exactly 1800 characters is ignored.
constexpr std::size_t kLeastRestoredCharacters = 1800;

}  // namespace

std::string handOffFileName(const WorkflowContext& context) {
  return context.home() + "\\" + std::string(kHandOffFileName);
}

HandOff currentHandOff(const WorkflowContext& context, const CommandList& list, int pauseFlag) {
  const platform::VideoMemory& video = context.tk().pc.video();
  HandOff handOff{list, pauseFlag, video.rows(), context.tk().workCursor.row, context.tk().workCursor.col, {}};
  // One character for each cell, row after row. Colours are not kept, so the reading side changes
  // characters only.
  for (const platform::Cell& cell : video.cells()) handOff.screenText += static_cast<char>(cell.ch);
  return handOff;
}

void handOff(WorkflowContext& context, const CommandList& list, int pauseFlag) {
  ui::Toolkit& tk = context.tk();
  const std::string path = handOffFileName(context);
  const std::string text = handOffFileText(currentHandOff(context, list, pauseFlag));
  // Replaced whole: a full disk must not leave korvchan a cut-short list.
  // A home that cannot be written ends this run here, not the session.
  if (const platform::dos::Status written = platform::dos::replaceFile(context.files.drives, path, text);
      !written) {
    terminal::reportFileError(context.terminal, written.error(), path);
    return;
  }

  context.saveConfiguration();
  const std::string launcher = platform::siblingProgram(platform::kLauncherProgram);
  std::string reason;
  {
    const LentTerminal lent(context, {7, 0});  // the saved screen stays for the case that korvchan cannot start
    tk.pc.flush();
    tk.pc.suspend();
    reason = context.host.replaceProcess(launcher, context.start.arguments);
    // Still here: korvchan could not be started. Carry on where we were.
    tk.pc.resume();
  }
  const std::string message = "Couldn't start " + launcher + ":  " + reason + ".  Press any key to continue.";
  ui::keyWait(tk, message, ui::StatusMode::ErrorAlways);
}

void readBackHandOff(WorkflowContext& context) {
  ui::Toolkit& tk = context.tk();
  const std::string path = handOffFileName(context);
  auto file = File::open(context.files.drives, path, File::Mode::Read);
  // Without a hand-off file there is nothing to restore, and no message is given.
  if (!file) return;
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    auto count = file->read(buffer.data(), buffer.size());
    // A read error ends the loop like the end of the file, and what was read so far is parsed.
    if (!count || *count == 0) break;
    text.append(buffer.data(), *count);
  }
  const HandOff handOff = parseHandOffFile(text);
  platform::VideoMemory& video = tk.pc.video();
  // Positions count from 1, so a stored 0 becomes 1 and a row beyond the screen becomes the last
  // one. This holds even when the text below is not restored.
  tk.workCursor.row = std::clamp(handOff.cursorRow, 1, video.rows());
  tk.workCursor.col = std::clamp(handOff.cursorCol, 1, platform::VideoMemory::kColumns);
  // A screen of another size would land in the wrong cells.
  if (handOff.screenRows != video.rows() || handOff.screenText.size() <= kLeastRestoredCharacters) return;
  // Stops at the bottom of the terminal window, leaving the rows below it alone, and never reads
  // past the end of the saved text. A window bottom of 24 gives at most 24 * kColumns cells.
  const std::size_t cells =
      std::min(handOff.screenText.size(), static_cast<std::size_t>(context.terminal.state.window.bottom) *
                                              platform::VideoMemory::kColumns);
  for (std::size_t k = 0; k < cells; ++k)
    video.cells()[k].ch = static_cast<std::uint8_t>(handOff.screenText[k]);
  tk.console.locate(tk.workCursor.row, tk.workCursor.col);
}

}  // namespace workflow
