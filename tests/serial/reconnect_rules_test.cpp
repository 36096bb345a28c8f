// A lost board is reconnected only to what is the board: a pseudo-terminal
// number taken over by another program is not, nor is korvidan's own
// terminal; why not stays to be seen until the state changes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/serial/device_serial_port.h"
#include "pty_fixtures.h"

namespace platform::serial {
namespace {

// Makes pseudo-terminals until one gets `path` (the number of a pty just
// closed, which the system hands out again); nullptr when none does.
std::unique_ptr<Board> boardAt(const std::string& path, std::vector<std::unique_ptr<Board>>& others) {
  for (int tries = 0; tries < 64; ++tries) {
    auto board = std::make_unique<Board>();
    if (board->path() == path) return board;
    others.push_back(std::move(board));
  }
  return nullptr;
}

// Takes the port's messages until one holds `text`; all of them, for the failure.
bool saysEventually(SerialPort& port, const std::string& text, std::string& said) {
  return eventually([&] {
    while (auto m = port.takeStatusMessage()) said += *m + "\n";
    return said.find(text) != std::string::npos;
  });
}

TEST(ReconnectRules, AReusedPtyNumberIsNotTheBoardButALinkMadeAnewIs) {
  const struct Case {
    const char* name;
    bool throughLink;  // else the map names /dev/pts/N itself
  } cases[] = {{"a board's link", true}, {"the pty's own name", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeviceLink deviceLink("korv-reuse");
    std::string named;
    std::unique_ptr<DeviceSerialPort> lostPort;
    std::vector<std::unique_ptr<Board>> others;
    std::unique_ptr<Board> stranger;
    // Other tests make ptys meanwhile and may take the number first: a few
    // tries with a new board each.
    for (int attempt = 0; attempt < 10 && !stranger; ++attempt) {
      others.clear();
      auto lost = std::make_unique<Board>();
      const std::string number = lost->path();
      deviceLink.pointAt(number);
      named = c.throughLink ? deviceLink.path().string() : number;
      lostPort = std::make_unique<DeviceSerialPort>([&](int) { return named; }, nullptr);
      lostPort->open(com1());
      ASSERT_TRUE(lostPort->isOpen());
      lost->hangUp();
      ASSERT_TRUE(eventually([&] { return !lostPort->isOpen(); }));
      lost.reset();
      // Another program of ours gets the number; its pty is nobody's terminal.
      stranger = boardAt(number, others);
    }
    if (!stranger) GTEST_SKIP() << "the system gave no lost number to a new pty";
    DeviceSerialPort& port = *lostPort;
    std::string said;
    ASSERT_TRUE(saysEventually(port, "now belongs to another program", said)) << said;
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.whyNotConnected(), "PTY NUMBER REUSED");
    port.sendText("not for the stranger");
    stranger->send("?");  // nothing of the stranger's reaches the port either
    EXPECT_FALSE(port.dataWaiting());

    if (!c.throughLink) continue;
    // The board starts again and makes its link anew: that is the board.
    auto board = std::make_unique<Board>();
    deviceLink.pointAt(board->path());
    ASSERT_TRUE(eventually([&] { return port.isOpen(); })) << "a link made anew is reconnected";
    EXPECT_EQ(port.whyNotConnected(), "");
    board->send("x");
    ASSERT_TRUE(eventually([&] { return port.dataWaiting(); }));
    EXPECT_EQ(port.readCharacter(), 'x');
  }
}

TEST(ReconnectRules, KorvidansOwnTerminalIsRefusedAndTheReasonStays) {
  DeviceSerialPort port([](int) { return std::string("/dev/tty"); }, nullptr);
  port.open(com1());
  EXPECT_FALSE(port.isOpen());
  const auto message = port.takeStatusMessage();
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, "COM1: cannot open /dev/tty: it is korvidan's own terminal; retrying");
  // The retries say nothing new, and the summary's reason stays.
  EXPECT_TRUE(
      eventually([&] { return port.whyNotConnected() == "OWN TERMINAL" && !port.takeStatusMessage(); }));
  EXPECT_FALSE(port.isOpen());
  port.close();
  EXPECT_EQ(port.whyNotConnected(), "") << "a port not wanted has nothing to explain";
}

TEST(ReconnectRules, ALostDeviceSaysNotConnectedUntilItIsBack) {
  DeviceLink deviceLink("korv-lost");
  auto board = std::make_unique<Board>();
  deviceLink.pointAt(board->path());
  DeviceSerialPort port([&](int) { return deviceLink.path().string(); }, nullptr);
  port.open(com1());
  ASSERT_TRUE(port.isOpen());
  EXPECT_EQ(port.whyNotConnected(), "");
  board->hangUp();
  std::filesystem::remove(deviceLink.path());
  ASSERT_TRUE(eventually([&] { return !port.isOpen(); }));
  EXPECT_EQ(port.whyNotConnected(), "NOT CONNECTED");
}

}  // namespace
}  // namespace platform::serial
