// The line is left as it was found, and what arrives while korvidan does
// not hold it is not thrown away.
#include <gtest/gtest.h>
#include <termios.h>

#include "platform/serial/device_serial_port.h"
#include "pty_fixtures.h"

namespace platform::serial {
namespace {

speed_t speedSeenFrom(const std::string& path) {
  const termios tio = lineSeenFrom(path);
  return cfgetospeed(&tio);
}

void setLine(const std::string& path, speed_t speed, bool raw) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  termios tio{};
  tcgetattr(fd, &tio);
  if (raw) cfmakeraw(&tio);
  cfsetispeed(&tio, speed);
  cfsetospeed(&tio, speed);
  tcsetattr(fd, TCSANOW, &tio);
  ::close(fd);
}

TEST(LineKept, EveryCloseAndTheEndPutBackWhatTheLineFirstHad) {
  Board board;
  setLine(board.path(), B19200, true);  // the line's own: 19200, raw
  const termios own = lineSeenFrom(board.path());
  {
    DeviceSerialPort port([&](int) { return board.path(); }, nullptr);
    port.open(com1());
    ASSERT_TRUE(port.isOpen());
    EXPECT_EQ(speedSeenFrom(board.path()), B9600) << "the port sets its own speed";
    LineSettings faster = com1();
    faster.speed = 38400;
    port.open(faster);  // opened again while open: set anew, the line's own kept
    ASSERT_TRUE(port.isOpen());
    EXPECT_EQ(speedSeenFrom(board.path()), B38400);
    port.close();
    EXPECT_TRUE(sameModes(lineSeenFrom(board.path()), own));
    EXPECT_EQ(speedSeenFrom(board.path()), B19200);

    // A tool run while the port is closed leaves the line at 50 baud in
    // cooked mode: that is not the line's own, and is not kept as such.
    setLine(board.path(), B50, false);
    for (int run = 0; run < 2; ++run) {
      port.open(com1());
      ASSERT_TRUE(port.isOpen());
      port.close();
      EXPECT_EQ(speedSeenFrom(board.path()), B19200) << "after run " << run;
      EXPECT_TRUE(sameModes(lineSeenFrom(board.path()), own)) << "after run " << run;
    }
    setLine(board.path(), B50, false);
    port.open(com1());
    ASSERT_TRUE(port.isOpen());
  }  // the end of the program closes the port
  EXPECT_EQ(speedSeenFrom(board.path()), B19200);
  EXPECT_TRUE(sameModes(lineSeenFrom(board.path()), own));
}

TEST(LineKept, WhatTheBoardSentWhileTheLineWasClosedIsReceivedOnReopen) {
  Board board;
  DeviceSerialPort port([&](int) { return board.path(); }, nullptr);
  port.open(com1());
  ASSERT_TRUE(port.isOpen());
  port.close();  // a tool runs
  board.send("done\r\n>");
  port.open(com1());
  std::string got;
  ASSERT_TRUE(eventually([&] {
    std::uint8_t chunk[64];
    while (const std::size_t n = port.readReceived(chunk, sizeof chunk))
      got.append(reinterpret_cast<char*>(chunk), n);
    return got.size() >= 7;
  })) << got;
  EXPECT_EQ(got, "done\r\n>");
}

}  // namespace
}  // namespace platform::serial
