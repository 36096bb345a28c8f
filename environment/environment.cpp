#include "environment.h"

#include <utility>

#include "files/derived_names.h"
#include "terminal/status_line.h"

namespace environment {

Environment::Environment(platform::Pc& thePc, platform::serial::SerialPort& thePort,
                         const std::string& startDirectory)
    : Environment(thePc, thePort, startDirectory, platform::dos::loadDriveMap(startDirectory)) {}

Environment::Environment(platform::Pc& thePc, platform::serial::SerialPort& thePort,
                         const std::string& startDirectory, platform::dos::DriveMapReading driveMap)
    : pc(thePc),
      port(thePort),
      tk(thePc),
      drives(platform::dos::Drives::fromReading(std::move(driveMap), startDirectory)),
      errors(thePc),
      files{drives, errors, {}, 3, "C:"},
      terminal{tk, settings, strings, menus, terminalState, thePort, drives, errors, files} {
  terminal::installStatusLine(statusContext());
  menus.mainSetPassed = [this](ui::MenuArrays& loaded) { files::updateDerivedNames(strings, loaded, files); };
}

void Environment::status(std::string_view message, ui::StatusMode mode) {
  terminal::statusLine(statusContext(), message, mode);
}

}  // namespace environment
