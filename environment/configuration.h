// Reading KORVIDAN.CNF at start-up and Opts > Save Configuration, around
// the file format of config_file.h: the status-line messages, the path
// prompt when the file's directory is missing, the main menus' marks
// stored first, and the selected profile's own file after it.
#pragma once

#include "environment/environment.h"

namespace environment {

// Fills the tables from the configuration path. A missing file ends the
// program through the error handler; a missing directory asks for the
// complete path name until one is found.
void readConfigurationAtStartUp(Environment& env);

// Writes both tables to the configuration path (the main menus' marks
// stored into settings 1 to 84 first), then the profile file.
void saveConfigurationCommand(Environment& env);

}  // namespace environment
