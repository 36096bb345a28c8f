// The commands of the main bar that the environment core runs itself,
// one file each; the dispatcher's table names them.
#pragma once

#include "environment.h"
#include "program/menu_commands.h"

namespace environment {

// Opts > Screen Attributes...: the colour bar until Main-Menu is chosen.
void screenAttributes(Environment& env);
// Paths > Source File Filter and Upload File Filter.
void filterCommand(Environment& env, program::Command command);
// Help > What's New: korvidan.new in the editor.
void whatsNew(Environment& env);
// Help > About Korvidane.
void aboutCommand(Environment& env);
// File > Exit, before the process ends.
void shutdown(Environment& env);

}  // namespace environment
