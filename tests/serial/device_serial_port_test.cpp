#include "platform/serial/device_serial_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "platform/serial/device_identity.h"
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
  void send(std::string_view bytes) {
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), (ssize_t)bytes.size());
  }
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

// Waits for `done` to come true; false when it does not within 10 s.
template <typename Predicate>
bool eventually(Predicate done) {
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

LineSettings com1() { return LineSettings{1, 8, Parity::None, 9600, kHandshakeNone, "1"}; }

// The port's device path as a symbolic link in a folder of its own, so a
// test can make the name point at another device, as a replugged adapter
// or a reused pty number does.
class DeviceLink {
 public:
  explicit DeviceLink(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir_);
  }
  ~DeviceLink() { std::filesystem::remove_all(dir_); }
  void pointAt(const std::string& device) {
    std::filesystem::remove(path());
    std::filesystem::create_symlink(device, path());
  }
  std::filesystem::path path() const { return dir_ / "board"; }

 private:
  std::filesystem::path dir_;
};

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

TEST(DeviceSerialPort, AFloodLargerThanTheBufferArrivesWhole) {
  // The receiver stops reading while its buffer is full and reads again
  // once half of it has been taken: nothing may be lost or reordered.
  Board board;
  std::atomic<std::size_t> written{0};
  DeviceSerialPort port([&](int) { return board.path(); }, nullptr);
  port.open(com1());
  constexpr std::size_t kFlood = 3 * ReceiveBuffer::kCapacity;
  std::string flood(kFlood, '\0');
  for (std::size_t k = 0; k < kFlood; ++k) flood[k] = static_cast<char>('A' + (k * 7 + k / 4096) % 26);
  std::thread sender([&] {
    for (std::size_t at = 0; at < kFlood; at += 65536) {
      board.send(std::string_view(flood).substr(at, 65536));
      written = at + 65536;
    }
  });
  // Let the receiver fill its buffer before anything is taken.
  ASSERT_TRUE(eventually([&] { return written >= ReceiveBuffer::kCapacity; }));
  std::string got;
  ASSERT_TRUE(eventually([&] {
    std::uint8_t slice[1000];
    while (std::size_t n = port.readReceived(slice, sizeof slice))
      got.append(reinterpret_cast<char*>(slice), n);
    return got.size() >= kFlood;
  })) << got.size()
      << " of " << kFlood << " bytes arrived";
  sender.join();
  EXPECT_TRUE(got == flood);
}

TEST(DeviceSerialPort, OpeningAgainIsNoDisconnection) {
  // Applying COMM settings closes and reopens the line; the new descriptor
  // usually gets the old one's number while the receiver still polls it.
  Board board;
  DeviceSerialPort port([&](int) { return board.path(); }, nullptr);
  port.open(com1());
  board.send("j");  // once it is read, the receiver waits on the first descriptor
  ASSERT_TRUE(eventually([&] { return port.dataWaiting(); }));
  port.open(com1());
  EXPECT_TRUE(port.isOpen());
  // What comes now arrives through the new descriptor, so the receiver has
  // left the old one behind by the time it is read.
  board.send("k");
  ASSERT_TRUE(eventually([&] { return port.dataWaiting(); }));
  EXPECT_EQ(port.readCharacter(), 'k');
  EXPECT_TRUE(port.isOpen());
  EXPECT_FALSE(port.takeStatusMessage().has_value());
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
  // The byte after the XOFF shows that the receiver has seen the XOFF.
  board.send(
      "\x13"
      "a");
  ASSERT_TRUE(eventually([&] { return port.dataWaiting(); }));
  EXPECT_EQ(port.readCharacter(), 'a');
  EXPECT_FALSE(port.dataWaiting()) << "the XOFF stays out of the buffer";
  auto sending = std::async(std::launch::async, [&] { port.sendText("AB"); });
  EXPECT_EQ(sending.wait_for(300ms), std::future_status::timeout) << "sent although the board said XOFF";
  board.send("\x11");
  EXPECT_EQ(sending.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(board.receive(2), "AB");
  EXPECT_FALSE(port.dataWaiting());  // XON and XOFF never reach the buffer
}

TEST(DeviceSerialPort, ADeviceThatDisappearsIsReportedAndReopenedWhenBack) {
  DeviceLink deviceLink("korv-serial");
  const auto link = deviceLink.path();
  auto first = std::make_unique<Board>();
  deviceLink.pointAt(first->path());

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
  deviceLink.pointAt(second.path());
  ASSERT_TRUE(eventually([&] { return port.isOpen(); }));
  std::string connected;
  ASSERT_TRUE(eventually([&] {
    while (auto m = port.takeStatusMessage()) connected = *m;
    return connected.find("connected") != std::string::npos && connected.find("dis") == std::string::npos;
  })) << connected;
  second.send("x");
  ASSERT_TRUE(eventually([&] { return port.dataWaiting(); }));
  EXPECT_EQ(port.readCharacter(), 'x');
}

TEST(DeviceSerialPort, AMissingDeviceSaysSoOnce) {
  std::atomic<int> attempts{0};
  DeviceSerialPort port(
      [&](int) {
        ++attempts;
        return std::string("/nonexistent/ttyKORV");
      },
      nullptr);
  port.open(com1());
  EXPECT_FALSE(port.isOpen());
  auto message = port.takeStatusMessage();
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, "COM1: cannot open /nonexistent/ttyKORV: No such file or directory; retrying");
  ASSERT_TRUE(eventually([&] { return attempts >= 3; })) << "the port does not look for the device again";
  EXPECT_FALSE(port.takeStatusMessage().has_value()) << "a retry that fails the same way says nothing";
}

// A pseudo-terminal that is the controlling terminal of another session:
// a child process makes a session of its own and takes the slave as its
// terminal, as a shell in a terminal window does, and stays until the end.
class SessionTerminal {
 public:
  SessionTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master_);
    unlockpt(master_);
    path_ = ptsname(master_);
    int ready[2], hold[2];
    if (pipe(ready) != 0 || pipe(hold) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      // Nothing of the parent's stays open here: a board's pty held by the
      // child would never hang up.
      for (int fd = 3; fd < 1024; ++fd)
        if (fd != ready[1] && fd != hold[0]) ::close(fd);
      setsid();
      const int slave = ::open(path_.c_str(), O_RDWR);
      const char ok = slave >= 0 && ioctl(slave, TIOCSCTTY, 0) == 0 ? 'y' : 'n';
      [[maybe_unused]] auto n = ::write(ready[1], &ok, 1);
      char end;
      [[maybe_unused]] auto m = ::read(hold[0], &end, 1);  // until the parent closes its end
      _exit(0);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    hold_ = hold[1];
    char ok = 'n';
    [[maybe_unused]] auto n = ::read(ready[0], &ok, 1);
    ::close(ready[0]);
    taken_ = ok == 'y';
  }
  ~SessionTerminal() {
    if (hold_ >= 0) ::close(hold_);
    if (child_ > 0) waitpid(child_, nullptr, 0);
    ::close(master_);
  }
  bool taken() const { return taken_; }
  const std::string& path() const { return path_; }
  // The line modes as anyone would see them.
  termios modes() const {
    termios tio{};
    const int fd = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    tcgetattr(fd, &tio);
    ::close(fd);
    return tio;
  }

 private:
  int master_ = -1;
  std::string path_;
  pid_t child_ = -1;
  int hold_ = -1;
  bool taken_ = false;
};

bool sameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag;
}

TEST(DeviceSerialPort, AnotherSessionsTerminalIsNeverTaken) {
  SessionTerminal shell;
  ASSERT_TRUE(shell.taken()) << "the child could not take its terminal";
  struct stat named {};
  ASSERT_EQ(::stat(shell.path().c_str(), &named), 0);
  EXPECT_TRUE(isControllingTerminal(named.st_rdev));
  Board board;
  ASSERT_EQ(::stat(board.path().c_str(), &named), 0);
  EXPECT_FALSE(isControllingTerminal(named.st_rdev)) << "a board's pty is nobody's terminal";

  const termios before = shell.modes();
  DeviceSerialPort port([&](int) { return shell.path(); }, nullptr);
  port.open(com1());
  EXPECT_FALSE(port.isOpen());
  const auto message = port.takeStatusMessage();
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, "COM1: cannot open " + shell.path() +
                          ": it is the controlling terminal of another session; retrying");
  EXPECT_TRUE(sameModes(shell.modes(), before)) << "the line modes were changed";
}

TEST(DeviceSerialPort, TheReopenRefusesAnotherSessionsTerminal) {
  // The lost board's name comes to point at someone's shell, then at a new board.
  DeviceLink deviceLink("korv-serial-cty");
  const auto link = deviceLink.path();
  auto first = std::make_unique<Board>();
  deviceLink.pointAt(first->path());
  DeviceSerialPort port([&](int) { return link.string(); }, nullptr);
  port.open(com1());
  ASSERT_TRUE(port.isOpen());

  SessionTerminal shell;
  ASSERT_TRUE(shell.taken());
  const termios before = shell.modes();
  deviceLink.pointAt(shell.path());
  first->hangUp();
  std::string said;
  ASSERT_TRUE(eventually([&] {
    while (auto m = port.takeStatusMessage()) said += *m + "\n";
    return said.find("controlling terminal of another session") != std::string::npos;
  })) << said;
  EXPECT_NE(said.find("COM1: " + link.string() + " disconnected"), std::string::npos) << said;
  EXPECT_FALSE(port.isOpen());
  EXPECT_TRUE(sameModes(shell.modes(), before)) << "the line modes were changed";

  Board second;
  deviceLink.pointAt(second.path());
  ASSERT_TRUE(eventually([&] { return port.isOpen(); })) << "a new board on the link is taken again";
}

TEST(DeviceIdentity, WhatAReopenTakes) {
  const auto device = [](unsigned major, unsigned minor, uid_t owner = 0) {
    DeviceIdentity id;
    id.characterDevice = true;
    id.device = makedev(major, minor);
    id.pseudoTerminal = major >= 136 && major <= 143;
    id.owner = owner;
    return id;
  };
  DeviceIdentity file;
  file.fileSystem = 8;
  file.file = 1234;
  DeviceIdentity otherFile = file;
  otherFile.file = 99;
  const DeviceIdentity adapter = device(188, 0), otherAdapter = device(188, 1), pty = device(136, 4),
                       otherPty = device(136, 9), strangersPty = device(136, 9, 1000);
  const struct Case {
    const char* name;
    DeviceIdentity now;
    const DeviceIdentity* lost;
    bool someonesTerminal;
    bool taken;
  } cases[] = {
      {"a first open takes what is named", otherAdapter, nullptr, false, true},
      {"nobody's terminal is ever taken, first open or not", adapter, nullptr, true, false},
      {"the adapter plugged back in", adapter, &adapter, false, true},
      {"another adapter under the old name", otherAdapter, &adapter, false, false},
      {"a pty where the adapter was", pty, &adapter, false, false},
      {"a new pty of ours where a pty was", otherPty, &pty, false, true},
      {"a pty of another user", strangersPty, &pty, false, false},
      {"someone's shell on the lost pty's number", pty, &pty, true, false},
      {"a real device where a pty was", adapter, &pty, false, false},
      {"the same file again", file, &file, false, true},
      {"another file", otherFile, &file, false, false},
  };
  for (const Case& c : cases) {
    OpenCheck check;
    check.now = c.now;
    check.lost = c.lost;
    check.someonesTerminal = c.someonesTerminal;
    check.user = 0;
    EXPECT_EQ(refusal(check).empty(), c.taken) << c.name << ": " << refusal(check);
  }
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
