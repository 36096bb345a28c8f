// The serial driver: the operations the environment relies on, over a
// serial device of the host (a real port, a USB adapter or a pty).
//
// open / close / data waiting / read character / send text / carrier watch
// keep the meanings of the PC driver they replace: a port outside COM1..COM4
// stays closed, sending on a closed port returns at once, and the driver
// reports no errors through these calls. What the host adds (a device that
// cannot be opened, unplugged or plugged back in) is reported as status
// messages that the environment shows on its status line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::serial {

enum class Parity { None = 0, Odd = 1, Even = 2 };

enum Handshake { kHandshakeNone = 0, kHandshakeXonXoff = 1, kHandshakeCts = 2, kHandshakeBoth = 3 };

struct LineSettings {
  int port = 1;                      // 1..4; anything else leaves the port closed
  int dataBits = 8;                  // 5..8
  Parity parity = Parity::None;
  long speed = 9600;                 // bits per second; 0 keeps the line's settings
  int handshake = kHandshakeNone;    // Handshake values
  std::string stopBits = "1";        // "1", "1.5" or "2" as stored
  friend bool operator==(const LineSettings&, const LineSettings&) = default;
};

// The brief reason for a device that is not there (or gone).
inline constexpr std::string_view kNotConnected = "NOT CONNECTED";

class SerialPort {
 public:
  virtual ~SerialPort() = default;

  virtual void open(const LineSettings& settings) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // True when at least one received character waits.
  virtual bool dataWaiting() = 0;
  // The next received character, 0 when none waits.
  virtual int readCharacter() = 0;
  // Moves up to `most` waiting characters into `into` at once; answers how
  // many (0 when none waits). The terminal takes its input this way.
  virtual std::size_t readReceived(std::uint8_t* into, std::size_t most) = 0;
  // Sends every character in order, honouring the handshake.
  virtual void sendText(std::string_view text) = 0;
  // Loss of carrier is never acted on; kept for the callers' sake.
  virtual void carrierWatch(int /*flag*/) {}
  // A message about the device ("COM1: /dev/ttyUSB0 disconnected", ...),
  // once, or nothing.
  virtual std::optional<std::string> takeStatusMessage() = 0;
  // True while a port in COM1..COM4 is wanted but its device is not open:
  // not found yet, or lost and not back.
  virtual bool waitingForDevice() const { return false; }
  // How often the open line has been lost since the port was made; a loss
  // and a return between two looks still show as a change.
  virtual unsigned linesLost() const { return 0; }
  // While waiting for the device: why, briefly, for the status summary
  // ("NOT CONNECTED", "OWN TERMINAL", "IN USE"); empty otherwise. It stays
  // the same until the port's state changes.
  virtual std::string whyNotConnected() const { return waitingForDevice() ? std::string(kNotConnected) : ""; }
};

}  // namespace platform::serial
