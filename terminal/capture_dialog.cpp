// Capture Text File: the capture file's name asked in the name box, and
// what to do with a file that is already there.
#include "platform/dos/dos_path.h"
#include "terminal/capture.h"
#include "terminal/name_box.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace terminal {

namespace {

constexpr int kIllegalNameMode = -1;
constexpr int kCentredBox = 2;

platform::dos::HostKind kindOf(const TerminalContext& ctx, std::string_view path) {
  platform::dos::Result<platform::dos::ResolvedPath> resolved = ctx.drives.resolve(path);
  return resolved ? resolved->kind : platform::dos::HostKind::Missing;
}

// A directory of that name is refused too: it can be neither replaced nor
// appended to.
bool acceptableName(TerminalContext& ctx, const std::string& path, const std::string& name) {
  const bool named =
      ctx.hooks.checkFileName ? ctx.hooks.checkFileName(path) : platform::dos::isValidNameComponent(name);
  if (named && kindOf(ctx, path) != platform::dos::HostKind::Directory) return true;
  if (!named && ctx.hooks.checkFileName) return false;  // the check has told the user
  std::string message = "Illegal filename.  Press any key to Re-enter.";
  ui::keyWait(ctx.tk, message, kIllegalNameMode);
  return false;
}

ExistingFile askAboutExistingFile(TerminalContext& ctx) {
  ui::MessageLines lines;
  lines[1] = "File Already Exists!";
  std::string buttons = " <REPLACE>  <APPEND>  <CANCEL> ";
  int choice = static_cast<int>(ExistingFile::Cancel);
  ui::ChoiceBox(ctx.tk, 0, 0, kCentredBox, lines, 1, buttons, choice);
  return choice >= 1 && choice <= 3 ? static_cast<ExistingFile>(choice) : ExistingFile::Cancel;
}

}  // namespace

void captureTextFile(TerminalContext& ctx, bool checked) {
  if (!checked) {
    endCapture(ctx);
    return;
  }
  ctx.settings[ui::setting::kCaptureOn] = 1;
  ui::SaveScreen(ctx.tk);
  std::string path;
  for (;;) {
    std::string& directory = ctx.strings.field(ui::entry::kCapture, 1);
    if (directory.empty()) directory = std::string(1, ctx.drives.defaultDrive()) + ":\\";
    std::string& name = ctx.strings.field(ui::entry::kCapture, 2);
    const NameAnswer answer =
        askName(ctx, {"Enter Capture Filename", "Enter new Filename or press ENTER to keep, ESC to cancel",
                      directory, name});
    if (answer.escaped || answer.name.empty()) {
      endCapture(ctx);
      ui::RestoreSaved(ctx.tk);
      return;
    }
    name = answer.name;
    path = directory + name;
    if (acceptableName(ctx, path, name)) break;
  }
  const ExistingFile existing = kindOf(ctx, path) != platform::dos::HostKind::Missing
                                    ? askAboutExistingFile(ctx)
                                    : ExistingFile::Replace;
  startCapture(ctx, path, existing);
  ui::RestoreSaved(ctx.tk);
}

}  // namespace terminal
