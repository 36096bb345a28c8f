/*
 * Checks the queue between the serial line and its reader: bytes go in through receive() and come
 * out in order through take(), singly or in runs. Both calls also report whether an XOFF or XON is
 * now to be sent to the board, so a caller has to look at that result each time. Constructing the
 * buffer with true turns the handshake on; with false, those two codes are ordinary data.
 */
#include "platform/serial/receive_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  // Starts with 770 characters waiting. A later XON would overwrite xonAt with a smaller size, so
  // 255 also shows that none follows it; -1 would mean that none came.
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
  // The XOFF byte counts as data here: 1 + 2000.
  EXPECT_EQ(buffer.size(), 2001u);  // nothing is lost past 1024
  Send send;
  EXPECT_EQ(buffer.take(send), kXoff);
}

// A run is judged by the size it leaves behind: 1000 - 500 - 244 = 256 is still too many for XON,
// and one more byte taken tips it.
TEST(ReceiveBuffer, RunsKeepTheThresholdsOfSingleBytes) {
  ReceiveBuffer buffer(true);
  const std::vector<std::uint8_t> run(1000, 'a');
  EXPECT_EQ(buffer.receive(run.data(), run.size()), Send::Xoff);
  std::vector<std::uint8_t> into(1000);
  Send send;
  EXPECT_EQ(buffer.take(into.data(), 500, send), 500u);
  EXPECT_EQ(send, Send::Nothing) << "500 still wait";
  EXPECT_EQ(buffer.take(into.data(), 244, send), 244u);
  EXPECT_EQ(send, Send::Nothing) << "256 still wait";
  EXPECT_EQ(buffer.take(into.data(), 1, send), 1u);
  EXPECT_EQ(send, Send::Xon) << "255 wait";
}

TEST(ReceiveBuffer, XonAndXoffArePickedOutOfARun) {
  ReceiveBuffer buffer(true);
  // The literal is split because a hex escape takes in every hex digit after it: "\x13cd" would be
  // read as one escape.
  const std::string run =
      "ab\x13"
      "cd\x11"
      "ef\x13";
  buffer.receive(reinterpret_cast<const std::uint8_t*>(run.data()), run.size());
  EXPECT_TRUE(buffer.peerStopped()) << "the last of them counts";
  std::string got(16, '\0');
  Send send;
  got.resize(buffer.take(reinterpret_cast<std::uint8_t*>(got.data()), got.size(), send));
  EXPECT_EQ(got, "abcdef");
}

TEST(ReceiveBuffer, NothingIsLostOrReorderedAroundTheRing) {
  ReceiveBuffer buffer(false);
  std::vector<std::uint8_t> sent;
  std::vector<std::uint8_t> taken;
  std::uint8_t next = 0;
  // The values count up and wrap from 255 to 0, so neighbouring bytes differ and a swap shows. The
  // room is checked first, as these runs must fit whole.
  const auto put = [&](std::size_t n) {
    std::vector<std::uint8_t> run(n);
    for (auto& b : run) b = next++;
    ASSERT_LE(n, buffer.room());
    buffer.receive(run.data(), run.size());
    sent.insert(sent.end(), run.begin(), run.end());
  };
  const auto take = [&](std::size_t n) {
    std::vector<std::uint8_t> run(n);
    Send send;
    run.resize(buffer.take(run.data(), n, send));
    taken.insert(taken.end(), run.begin(), run.end());
  };
  put(ReceiveBuffer::kCapacity - 7);
  take(1000);
  // After the first two steps kCapacity - 1007 bytes wait, so this run fills the ring exactly.
  put(1007);  // wraps round the end and fills the ring
  EXPECT_TRUE(buffer.full());
  EXPECT_EQ(buffer.room(), 0u);
  take(3);
  put(3);
  // Asks for one byte more than is held; take() returns the number it really gave, and the lambda
  // trims its run to that.
  take(ReceiveBuffer::kCapacity + 1);
  EXPECT_EQ(buffer.size(), 0u);
  EXPECT_TRUE(taken == sent);
}

}  // namespace
}  // namespace platform::serial
