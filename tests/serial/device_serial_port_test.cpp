#include "platform/serial/device_serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "platform/serial/line_config.h"

namespace platform::serial {
namespace {

using namespace std::chrono_literals;

// The board's end of a pseudo-terminal.
class Board {
 public:
  Board() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master_);
    unlockpt(master_);
    path_ = ptsname(master_);
    termios tio{};
    // Keep the slave from opening in cooked mode before the driver sets it.
    int slave = ::open(path_.c_str(), O_RDWR | O_NOCTTY);
    tcgetattr(slave, &tio);
    cfmakeraw(&tio);
    tcsetattr(slave, TCSANOW, &tio);
    ::close(slave);
  }
  ~Board() { hangUp(); }
  const std::string& path() const { return path_; }
  void send(std::string_view bytes) { ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), (ssize_t)bytes.size()); }
  std::string receive(std::size_t count) {
    std::string got;
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (got.size() < count && std::chrono::steady_clock::now() < end) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 100) > 0) {
        char chunk[256];
        const ssize_t n = ::read(master_, chunk, std::min(sizeof chunk, count - got.size()));
        if (n > 0) got.append(chunk, static_cast<std::size_t>(n));
      }
    }
    return got;
  }
  void hangUp() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  std::string path_;
};

template <typename Predicate>
bool eventually(Predicate done) {
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

LineSettings com1() { return LineSettings{1, 8, Parity::None, 9600, kHandshakeNone, "1"}; }

TEST(DeviceSerialPort, ReceivesAndSends) {
  Board board;
  std::atomic<int> notified{0};
  DeviceSerialPort port([&](int) { return board.path(); }, [&] { ++notified; });
  port.open(com1());
  ASSERT_TRUE(port.isOpen());
  board.send("OK\r\n>");
  ASSERT_TRUE(eventually([&] { return port.dataWaiting(); }));
  std::string got;
  ASSERT_TRUE(eventually([&] {
    while (port.dataWaiting()) got += static_cast<char>(port.readCharacter());
    return got.size() == 5;
  }));
  EXPECT_EQ(got, "OK\r\n>");
  EXPECT_GT(notified.load(), 0);
  EXPECT_EQ(port.readCharacter(), 0);  // nothing waiting reads as 0

  port.sendText("MD 1000\r");
  EXPECT_EQ(board.receive(8), "MD 1000\r");
}

TEST(DeviceSerialPort, OpeningAgainIsNoDisconnection) {
  // Applying COMM settings closes and reopens the line; the new descriptor
  // usually gets the old one's number while the receiver still polls it.
  Board board;
  DeviceSerialPort port([&](int) { return board.path(); }, nullptr);
  port.open(com1());
  std::this_thread::sleep_for(50ms);
  port.open(com1());
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(port.isOpen());
  EXPECT_FALSE(port.takeStatusMessage().has_value());
  board.send("k");
  ASSERT_TRUE(eventually([&] { return port.dataWaiting(); }));
  EXPECT_EQ(port.readCharacter(), 'k');
}

TEST(DeviceSerialPort, PortOutsideOneToFourStaysClosedAndSendsNothing) {
  Board board;
  DeviceSerialPort port([&](int) { return board.path(); }, nullptr);
  auto settings = com1();
  settings.port = 5;
  port.open(settings);
  EXPECT_FALSE(port.isOpen());
  port.sendText("lost");  // returns at once
  EXPECT_FALSE(port.takeStatusMessage().has_value());
}

TEST(DeviceSerialPort, XoffFromTheBoardHoldsSendingUntilXon) {
  Board board;
  DeviceSerialPort port([&](int) { return board.path(); }, nullptr);
  auto settings = com1();
  settings.handshake = kHandshakeXonXoff;
  port.open(settings);
  board.send("\x13");
  ASSERT_TRUE(eventually([&] {
    port.dataWaiting();
    return true;
  }));
  std::this_thread::sleep_for(100ms);  // let the receiver see the XOFF
  auto sending = std::async(std::launch::async, [&] { port.sendText("AB"); });
  EXPECT_EQ(sending.wait_for(300ms), std::future_status::timeout);
  board.send("\x11");
  EXPECT_EQ(sending.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(board.receive(2), "AB");
  EXPECT_FALSE(port.dataWaiting());  // XON and XOFF never reach the buffer
}

TEST(DeviceSerialPort, ADeviceThatDisappearsIsReportedAndReopenedWhenBack) {
  const auto dir = std::filesystem::temp_directory_path() / ("korv-serial-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto link = dir / "board";
  auto first = std::make_unique<Board>();
  std::filesystem::create_symlink(first->path(), link);

  DeviceSerialPort port([&](int) { return link.string(); }, nullptr);
  port.open(com1());
  ASSERT_TRUE(port.isOpen());

  first->hangUp();
  ASSERT_TRUE(eventually([&] { return !port.isOpen(); }));
  auto message = port.takeStatusMessage();
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("COM1:"), std::string::npos) << *message;
  EXPECT_NE(message->find("disconnected"), std::string::npos) << *message;
  port.sendText("into the void");  // must not hang or crash

  Board second;
  std::filesystem::remove(link);
  std::filesystem::create_symlink(second.path(), link);
  ASSERT_TRUE(eventually([&] { return port.isOpen(); }));
  std::string connected;
  ASSERT_TRUE(eventually([&] {
    while (auto m = port.takeStatusMessage()) connected = *m;
    return connected.find("connected") != std::string::npos && connected.find("dis") == std::string::npos;
  })) << connected;
  second.send("x");
  ASSERT_TRUE(eventually([&] { return port.dataWaiting(); }));
  EXPECT_EQ(port.readCharacter(), 'x');
  std::filesystem::remove_all(dir);
}

TEST(DeviceSerialPort, AMissingDeviceSaysSoOnce) {
  DeviceSerialPort port([](int) { return std::string("/nonexistent/ttyKORV"); }, nullptr);
  port.open(com1());
  EXPECT_FALSE(port.isOpen());
  auto message = port.takeStatusMessage();
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, "COM1: cannot open /nonexistent/ttyKORV: No such file or directory; retrying");
  std::this_thread::sleep_for(1200ms);  // one retry passes quietly
  EXPECT_FALSE(port.takeStatusMessage().has_value());
}

TEST(LineConfig, EveryBaudListSpeedIsSet) {
  const long speeds[] = {50,   75,   110,  134,  150,  200,   300,   600,   1200,  1800,
                         2000, 2400, 3600, 4800, 9600, 19200, 38400, 57600, 115200};
  Board board;
  const int fd = ::open(board.path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  for (long speed : speeds) {
    LineSettings settings = com1();
    settings.speed = speed;
    std::string error;
    EXPECT_TRUE(configureLine(fd, settings, error)) << speed << ": " << error;
    EXPECT_EQ(standardSpeedCode(speed) == 0, speed == 2000 || speed == 3600) << speed;
  }
  ::close(fd);
}

}  // namespace
}  // namespace platform::serial
