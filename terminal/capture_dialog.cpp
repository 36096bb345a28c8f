// Capture Text File: the capture file's name asked in the name box, and
// what to do with a file that is already there.
#include "files/file_name_check.h"
#include "platform/dos/dos_path.h"
#include "terminal/capture.h"
#include "terminal/name_box.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace terminal {

namespace {

platform::dos::HostKind kindOf(const TerminalContext& ctx, std::string_view path) {
  platform::dos::Result<platform::dos::ResolvedPath> resolved = ctx.drives.resolve(path);
  return resolved ? resolved->kind : platform::dos::HostKind::Missing;
}

// The file services' rule for the whole path (a 5-character extension, a
// refused character), what the host cannot take as a file name (a
// wildcard), and a directory of that name, which can be neither replaced
// nor appended to: each is refused with the same message.
bool acceptableName(TerminalContext& ctx, const std::string& path, const std::string& name) {
  const bool acceptable = files::isAcceptableFileName(path) && platform::dos::isValidNameComponent(name) &&
                          kindOf(ctx, path) != platform::dos::HostKind::Directory;
  if (!acceptable) ui::keyWait(ctx.tk, files::kIllegalFileName, ui::StatusMode::ErrorAlways);
  return acceptable;
}

ExistingFile askAboutExistingFile(TerminalContext& ctx) {
  ui::MessageLines lines;
  lines[1] = "File Already Exists!";
  std::string buttons = " <REPLACE>  <APPEND>  <CANCEL> ";
  int choice = static_cast<int>(ExistingFile::Cancel);
  ui::ChoiceBox(ctx.tk, 0, 0, ui::ChoiceBoxType::Centred, lines, 1, buttons, choice);
  return choice >= 1 && choice <= 3 ? static_cast<ExistingFile>(choice) : ExistingFile::Cancel;
}

}  // namespace

void captureTextFile(TerminalContext& ctx, bool checked) {
  if (!checked) {
    endCapture(ctx);
    return;
  }
  ctx.settings[program::setting::kCaptureOn] = 1;
  ui::SaveScreen(ctx.tk);
  std::string path;
  for (;;) {
    std::string& directory = ctx.strings.field(program::entry::kCapture, 1);
    if (directory.empty()) directory = std::string(1, ctx.drives.defaultDrive()) + ":\\";
    std::string& name = ctx.strings.field(program::entry::kCapture, 2);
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
