// Reading KORVIDAN.CNF at start-up and Opts > Save Configuration, around
// the file format of config_file.h: the status-line messages, the path
// prompt when the file's directory is missing, the main menus' marks
// stored first, and the selected profile's own file after it.
//
// A file that is empty or cut short is read as far as it goes and the user
// is told so in an error box; File > Exit then leaves it on the disk as it
// is (a later save on purpose writes it whole again).
#pragma once

#include <string>
#include <vector>

#include "config_file.h"
#include "environment.h"

namespace environment {

// Fills the tables from the configuration path. A missing file ends the
// program through the error handler; a missing directory asks for the
// complete path name until one is found.
void readConfigurationAtStartUp(Environment& env);

// Writes both tables to the configuration path (the main menus' marks
// stored into settings 1 to 84 first), then the profile file. A failed
// write keeps the old file and goes through the error handler. True when
// both were written.
bool saveConfigurationCommand(Environment& env);

// The lines of the box that tells of a file that is empty or cut short.
std::vector<std::string> configurationCutShortMessage(const std::string& path,
                                                      const ConfigurationExtent& extent);

}  // namespace environment
