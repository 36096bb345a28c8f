// Home directory, drive count and the start directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <system_error>

#include "platform/dos/start_up.h"
#include "platform/headless_pc.h"
#include "tests/dos/temp_tree.h"

namespace platform::dos {
namespace {

using testing_support::TempTree;

// A: and B: are counted although the map has no entry for them, so C: alone gives 3. E: has an
// entry but no directory and still counts, which lets the count reach F: and 6. Without an entry
// for E: it ends at 4, and F: is never reached.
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
    // Probing the drives runs into errors by design, so the test checks that none is shown and
    // that lastError stays 0.
    errors.setMessageHook([&](std::string_view) { ++shown; });
    EXPECT_EQ(countDrives(drives, errors), k.count) << k.name;
    EXPECT_EQ(shown, 0) << k.name;
    EXPECT_EQ(errors.lastError(), 0) << k.name;
    EXPECT_EQ(homeDirectory(drives), "C:\\work") << k.name;  // entering the roots kept it
  }
}

// A start directory removed under the program is reported with the
// system's own reason, not an exception's text.
TEST(StartDirectory, AGoneDirectoryGivesTheSystemsReason) {
  TempTree here;
  char before[4096];
  // The working directory belongs to the whole process, so it is kept here to be restored.
  ASSERT_NE(::getcwd(before, sizeof before), nullptr);
  const std::string gone = here.directory("gone");
  // The directory must be entered before it is removed: only then does the process stand in a
  // directory that no longer exists.
  ASSERT_EQ(::chdir(gone.c_str()), 0);
  ASSERT_EQ(::rmdir(gone.c_str()), 0);
  std::error_code error;
  const std::string start = hostStartDirectory(error);
  // Going back comes before the checks, so that a failed one can't leave later tests in the
  // removed directory.
  ASSERT_EQ(::chdir(before), 0);
  EXPECT_TRUE(start.empty());
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(error.message(), "No such file or directory");

  // The same error object still holds the failure, so this call also shows that success clears it.
  EXPECT_EQ(hostStartDirectory(error), before);
  EXPECT_FALSE(error);
}

}  // namespace
}  // namespace platform::dos
