// The capture, filled by the board, writes through a link only into a
// mapped drive; otherwise it is refused with error 70 and the session goes on.
#include <gtest/gtest.h>

#include <filesystem>

#include "program/table_numbers.h"
#include "terminal/capture.h"
#include "terminal/terminal_step.h"
#include "tests/dos/temp_tree.h"
#include "tests/terminal/terminal_fixture.h"

namespace terminal {
namespace {

namespace fs = std::filesystem;

TEST(CaptureThroughLinks, OnlyALinkIntoTheDriveIsFollowed) {
  testing_support::TempTree outside;
  const struct {
    const char* name;
    bool started;
  } cases[] = {
      {"OUT.TXT", false},       // to a file outside the drive
      {"DANGLING.TXT", false},  // to a file not there yet
      {"INSIDE.TXT", true},     // to a file of the drive
  };
  for (const auto& c : cases) {
    for (const ExistingFile existing : {ExistingFile::Replace, ExistingFile::Append}) {
      SCOPED_TRACE(std::string(c.name) + (existing == ExistingFile::Append ? " appended" : " replaced"));
      testing::TerminalFixture fx;
      const std::string secret = outside.file("secret.txt", "kept");
      fs::remove(outside / "new.txt");
      fs::create_symlink(secret, fx.home / "OUT.TXT");
      fs::create_symlink(outside / "new.txt", fx.home / "DANGLING.TXT");
      fx.writeFile("real.txt", "");
      fs::create_symlink(fx.home / "real.txt", fx.home / "INSIDE.TXT");
      std::string shown;
      fx.pc.step([&](platform::HeadlessPc& pc) {
        shown = pc.video().rowText(25);
        pc.keyboard().pushAscii(' ');
      });
      fx.settings[program::setting::kCaptureOn] = 1;
      const std::string path = std::string("C:\\") + c.name;
      EXPECT_EQ(startCapture(fx.ctx, path, existing), c.started);
      fx.port.receive("from the board");
      terminalStep(fx.ctx);
      endCapture(fx.ctx);
      EXPECT_EQ(outside.read("secret.txt"), "kept");
      EXPECT_FALSE(outside.exists("new.txt"));
      if (c.started) {
        EXPECT_EQ(fx.readFile("real.txt"), "from the board");
      } else {
        EXPECT_NE(shown.find("Cannot use " + path + " (error 70).  Press any key to continue."),
                  std::string::npos)
            << shown;
        EXPECT_EQ(fx.settings[program::setting::kCaptureOn], -1);
      }
    }
  }
}

}  // namespace
}  // namespace terminal
