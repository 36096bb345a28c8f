#include "platform/serial/device_serial_port.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <future>
#include <thread>

#include "platform/serial/device_identity.h"
#include "platform/serial/line_config.h"
#include "pty_fixtures.h"

namespace platform::serial {
namespace {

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
  // What was received before stays; what comes now arrives through the new
  // descriptor, so the receiver has left the old one behind by the time it
  // is read.
  board.send("k");
  std::string got;
  ASSERT_TRUE(eventually([&] {
    while (port.dataWaiting()) got += static_cast<char>(port.readCharacter());
    return got.size() >= 2;
  }));
  EXPECT_EQ(got, "jk");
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


TEST(DeviceSerialPort, AnotherSessionsTerminalIsNeverTaken) {
  SessionTerminal shell;
  ASSERT_TRUE(shell.taken()) << "the child could not take its terminal";
  const auto shellLine = identityOfPath(shell.path());
  ASSERT_TRUE(shellLine);
  EXPECT_TRUE(shellLine->pseudoTerminal);
  EXPECT_EQ(TerminalJudge().judge(*shellLine), TerminalVerdict::Controlling);
  Board board;
  const auto boardLine = identityOfPath(board.path());
  ASSERT_TRUE(boardLine);
  EXPECT_EQ(TerminalJudge().judge(*boardLine), TerminalVerdict::Free) << "a board's pty is nobody's terminal";

  const termios before = lineSeenFrom(shell.path());
  DeviceSerialPort port([&](int) { return shell.path(); }, nullptr);
  port.open(com1());
  EXPECT_FALSE(port.isOpen());
  const auto message = port.takeStatusMessage();
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, "COM1: cannot open " + shell.path() +
                          ": it is the controlling terminal of another session; retrying");
  EXPECT_TRUE(sameModes(lineSeenFrom(shell.path()), before)) << "the line modes were changed";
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
  const termios before = lineSeenFrom(shell.path());
  deviceLink.pointAt(shell.path());
  first->hangUp();
  std::string said;
  ASSERT_TRUE(eventually([&] {
    while (auto m = port.takeStatusMessage()) said += *m + "\n";
    return said.find("controlling terminal of another session") != std::string::npos;
  })) << said;
  EXPECT_NE(said.find("COM1: " + link.string() + " disconnected"), std::string::npos) << said;
  EXPECT_FALSE(port.isOpen());
  EXPECT_TRUE(sameModes(lineSeenFrom(shell.path()), before)) << "the line modes were changed";

  Board second;
  deviceLink.pointAt(second.path());
  ASSERT_TRUE(eventually([&] { return port.isOpen(); })) << "a new board on the link is taken again";
}

TEST(DeviceIdentity, WhatAnOpenTakes) {
  const auto device = [](unsigned major, unsigned minor, bool pty = false, uid_t owner = 0) {
    DeviceIdentity id;
    id.characterDevice = true;
    id.device = makedev(major, minor);
    id.pseudoTerminal = pty;
    id.owner = owner;
    return id;
  };
  DeviceIdentity file;
  file.fileSystem = 8;
  file.file = 1234;
  DeviceIdentity otherFile = file;
  otherFile.file = 99;
  const DeviceIdentity adapter = device(188, 0), otherAdapter = device(188, 1), pty = device(136, 4, true),
                       otherPty = device(136, 9, true), strangersPty = device(136, 9, true, 1000),
                       devTty = device(5, 0), ownPty = device(136, 2, true),
                       // a pty driver with other numbers: known by its file system
                       farPty = device(3000, 7, true);
  using V = TerminalVerdict;
  const struct Case {
    const char* name;
    DeviceIdentity now;
    const DeviceIdentity* lost;
    V terminal;
    bool nameRemade;
    const char* brief;  // empty: taken
  } cases[] = {
      {"a first open takes what is named", otherAdapter, nullptr, V::Free, false, ""},
      {"someone's terminal is never taken, first open or not", adapter, nullptr, V::Controlling, false,
       "SOMEONE'S TERMINAL"},
      {"an unreadable process table takes no terminal", adapter, nullptr, V::Unknown, false, "/proc UNREADABLE"},
      {"/dev/tty is korvidan's own terminal", devTty, nullptr, V::Free, false, "OWN TERMINAL"},
      {"so is the pty korvidan runs in", ownPty, nullptr, V::Controlling, false, "OWN TERMINAL"},
      {"the adapter plugged back in", adapter, &adapter, V::Free, false, ""},
      {"another adapter under the old name", otherAdapter, &adapter, V::Free, false, "ANOTHER DEVICE"},
      {"a pty where the adapter was", pty, &adapter, V::Free, false, "ANOTHER DEVICE"},
      {"a pty of another number where a pty was", otherPty, &pty, V::Free, false, ""},
      {"a pty of any driver where a pty was", farPty, &pty, V::Free, false, ""},
      {"the lost pty's number reused, the name unchanged", pty, &pty, V::Free, false, "PTY NUMBER REUSED"},
      {"the lost pty's number through a link made anew", pty, &pty, V::Free, true, ""},
      {"a pty of another user", strangersPty, &pty, V::Free, true, "ANOTHER USER'S"},
      {"someone's shell on the lost pty's number", pty, &pty, V::Controlling, true, "SOMEONE'S TERMINAL"},
      {"a real device where a pty was", adapter, &pty, V::Free, true, "ANOTHER DEVICE"},
      {"the same file again", file, &file, V::Free, false, ""},
      {"another file", otherFile, &file, V::Free, false, "ANOTHER DEVICE"},
  };
  for (const Case& c : cases) {
    OpenCheck check;
    check.now = c.now;
    check.lost = c.lost;
    check.terminal = c.terminal;
    check.ownTerminal = ownPty.device;
    check.nameRemade = c.nameRemade;
    check.user = 0;
    const Refusal refused = refusal(check);
    EXPECT_EQ(refused.brief, c.brief) << c.name << ": " << refused.why;
    EXPECT_EQ(refused.why.empty(), refused.brief.empty()) << c.name;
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
