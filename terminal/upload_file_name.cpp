// Asking for the upload file's name in the name box, until the file
// selector is installed through TerminalHooks::chooseFile.
#include "terminal/name_box.h"
#include "terminal/upload.h"
#include "ui/primitives.h"

namespace terminal {

std::string askUploadFileName(TerminalContext& ctx) {
  std::string directory = ctx.strings.field(program::entry::kUpload, 1);
  if (directory.empty()) directory = std::string(1, ctx.drives.defaultDrive()) + ":\\";
  ui::SaveScreen(ctx.tk);
  const NameAnswer answer = askName(
      ctx, {"Enter Upload Filename", "Enter the name of the file to upload, ESC to cancel", directory, ""});
  ui::RestoreSaved(ctx.tk);
  if (answer.escaped || answer.name.empty()) return {};
  return directory + answer.name;
}

}  // namespace terminal
