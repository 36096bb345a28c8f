// Home directory and drive count.
#include <gtest/gtest.h>

#include "platform/dos/start_up.h"
#include "platform/headless_pc.h"
#include "tests/dos/temp_tree.h"

namespace platform::dos {
namespace {

using testing_support::TempTree;

TEST(DriveCount, StopsAtTheFirstDriveThatDoesNotExist) {
  TempTree c, d, f;
  c.directory("work");
  struct Case {
    const char* name;
    std::vector<std::pair<char, std::string>> mapped;
    int count;
  };
  const Case cases[] = {
      {"C only", {}, 3},
      {"C and D", {{'D', d.path()}}, 4},
      {"a drive not ready does not end the count", {{'D', d.path()}, {'E', d / "absent"}, {'F', f.path()}}, 6},
      {"a gap ends it", {{'D', d.path()}, {'F', f.path()}}, 4},
  };
  for (const Case& k : cases) {
    DriveMap map;
    map.drives['C' - 'A'] = c.path();
    for (const auto& [letter, dir] : k.mapped) map.drives[static_cast<std::size_t>(letter - 'A')] = dir;
    Drives drives(map, c / "work");
    HeadlessPc pc;
    ErrorHandler errors(pc);
    int shown = 0;
    errors.setMessageHook([&](std::string_view) { ++shown; });
    EXPECT_EQ(countDrives(drives, errors), k.count) << k.name;
    EXPECT_EQ(shown, 0) << k.name;
    EXPECT_EQ(errors.lastError(), 0) << k.name;
    EXPECT_EQ(homeDirectory(drives), "C:\\work") << k.name;  // entering the roots kept it
  }
}

}  // namespace
}  // namespace platform::dos
