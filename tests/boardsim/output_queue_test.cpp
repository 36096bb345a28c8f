/*
 * Checks that XOFF from the peer holds queued output without losing it and XON releases it in
 * order; sendable shows the bytes, consume removes them.
 */
#include "boardsim/output_queue.h"

#include <gtest/gtest.h>

namespace boardsim {
namespace {

TEST(OutputQueue, XoffFromThePeerHoldsOutputUntilXon) {
  OutputQueue queue;
  queue.push("abc");
  EXPECT_EQ(queue.sendable(), "abc");
  EXPECT_TRUE(queue.takeFlowControl(kXoff));
  queue.push("de");
  EXPECT_EQ(queue.sendable(), "");
  EXPECT_FALSE(queue.takeFlowControl('x'));
  EXPECT_TRUE(queue.takeFlowControl(kXon));
  EXPECT_EQ(queue.sendable(), "abcde");
  queue.consume(4);
  EXPECT_EQ(queue.sendable(), "e");
}

}  // namespace
}  // namespace boardsim
