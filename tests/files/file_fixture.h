// A file context over a temporary drive C: (and D:), with the error
// handler's messages collected instead of shown.
#pragma once

#include <string>
#include <vector>

#include "files/file_context.h"
#include "platform/dos/start_up.h"
#include "platform/headless_pc.h"
#include "tests/dos/temp_tree.h"

namespace files {

class FileFixture {
 protected:
  FileFixture()
      : drives(driveMap(), c / "home"), errors(pc),
        context{drives, errors, platform::dos::homeDirectory(drives), 4, "C:"} {
    errors.setMessageHook([this](std::string_view m) { messages.emplace_back(m); });
  }
  platform::dos::DriveMap driveMap() {
    c.directory("home");
    platform::dos::DriveMap map;
    map.drives['C' - 'A'] = c.path();
    map.drives['D' - 'A'] = d.path();
    map.drives['E' - 'A'] = d / "absent";  // present in the map, not on the host: not ready
    return map;
  }

  testing_support::TempTree c, d;
  platform::HeadlessPc pc;
  platform::dos::Drives drives;
  platform::dos::ErrorHandler errors;
  FileContext context;
  std::vector<std::string> messages;
};

}  // namespace files
