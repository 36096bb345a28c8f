/*
 * Drives the main loop with a scripted user: each test queues its stages first, then runs the
 * loop, which works through them until File > Exit ends it. Screen rows are copied inside a stage
 * and compared afterwards.
 */
#include "environment/main_loop.h"

#include <gtest/gtest.h>

#include "environment_fixture.h"

namespace environment::testing {
namespace {

using MainLoop = EnvironmentFixture;

TEST_F(MainLoop, TypedKeysGoToTheBoardAndItsAnswerShows) {
  startWith();
  std::string row2;
  user.type("MD").when(user.after(0.1), [&] { port.receive("MD 0000 OK"); });
  user.when(user.showsAt(2, "OK"), [&] { row2 = rowText(2); });
  user.exit();
  EXPECT_EQ(runMainLoop(env), 0);
  EXPECT_EQ(port.sent(), "MD");
  EXPECT_TRUE(row2.starts_with("MD 0000 OK")) << row2;
}

TEST_F(MainLoop, PortMessagesReachTheStatusLine) {
  startWith();
  port.postMessage("COM1: /dev/ttyUSB0 disconnected");
  std::string status;
  user.when(user.showsAt(25, "disconnected"), [&] { status = rowText(25); });
  user.exit();
  runMainLoop(env);
  EXPECT_NE(status.find("COM1: /dev/ttyUSB0 disconnected"), std::string::npos) << status;
}

TEST_F(MainLoop, ClockOnTheBarFollowsTheTime) {
  startWith();
  pc.setClock(10 * 3600 + 30 * 60 + 5);
  std::string bar;
  user.when(user.after(1.5), [&] { bar = rowText(1); });
  user.exit();
  runMainLoop(env);
  // The offset is zero-based, so this covers columns 64 to 79. The clock starts at 10:30:05, and
  // 1.5 seconds later it shows 10:30:06.
  EXPECT_EQ(bar.substr(63, 16), " 12/22 10:30:06 ") << bar;
}

}  // namespace
}  // namespace environment::testing
