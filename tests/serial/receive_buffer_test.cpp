#include "platform/serial/receive_buffer.h"

#include <gtest/gtest.h>

namespace platform::serial {
namespace {

using Send = ReceiveBuffer::Send;

TEST(ReceiveBuffer, XoffAbove768AndXonBelow256) {
  ReceiveBuffer buffer(true);
  for (int i = 0; i < 768; ++i) ASSERT_EQ(buffer.receive('a'), Send::Nothing) << i;
  EXPECT_EQ(buffer.receive('a'), Send::Xoff);     // the 769th character waits
  EXPECT_EQ(buffer.receive('a'), Send::Nothing);  // XOFF is sent once
  Send send;
  int xonAt = -1;
  for (int taken = 0; buffer.size() > 0; ++taken) {
    buffer.take(send);
    if (send == Send::Xon) xonAt = static_cast<int>(buffer.size());
  }
  EXPECT_EQ(xonAt, 255);
}

TEST(ReceiveBuffer, XonAndXoffFromTheBoardStayOutOfTheBuffer) {
  ReceiveBuffer buffer(true);
  buffer.receive(kXoff);
  EXPECT_TRUE(buffer.peerStopped());
  EXPECT_EQ(buffer.size(), 0u);
  buffer.receive(kXon);
  EXPECT_FALSE(buffer.peerStopped());
  EXPECT_EQ(buffer.size(), 0u);
}

TEST(ReceiveBuffer, WithoutHandshakeEveryByteIsData) {
  ReceiveBuffer buffer(false);
  buffer.receive(kXoff);
  for (int i = 0; i < 2000; ++i) EXPECT_EQ(buffer.receive('x'), Send::Nothing);
  EXPECT_FALSE(buffer.peerStopped());
  EXPECT_EQ(buffer.size(), 2001u);  // nothing is lost past 1024
  Send send;
  EXPECT_EQ(buffer.take(send), kXoff);
}

}  // namespace
}  // namespace platform::serial
