// Help > What's New and Help > About Korvidane.
#include <string>

#include "about_box.h"
#include "commands.h"
#include "files/file_lookup.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace environment {

namespace {
// The leading backslash joins the name to a home directory without a trailing one: "C:\WORK" gives
// "C:\WORK\korvidan.new".
constexpr std::string_view kWhatsNewFile = "\\korvidan.new";
}  // namespace

void whatsNew(Environment& env) {
  const std::string path = env.startup.homeDirectory + std::string(kWhatsNewFile);
  if (files::lookUpFile(env.files, files::ScanKind::Files, kWhatsNewFile)) {
    env.workflow->editFile(path);
    return;
  }
  const std::string message = "Couldn't find:  " + path + ".  Press ANY KEY or ANY MOUSE Button.";
  ui::keyWait(env.tk, message, ui::StatusMode::HintAlways);
}

void aboutCommand(Environment& env) { aboutBoxUntilKey(env.tk); }

}  // namespace environment
