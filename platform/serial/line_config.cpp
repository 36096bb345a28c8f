/*
 * Puts a LineSettings into effect on a descriptor that is already open. configureLine reads the
 * line's current termios state, edits that copy and applies it with one tcsetattr. A rate found in
 * the standardSpeedCode table goes in with the same call, while another positive rate is set
 * afterwards through setArbitrarySpeed.
 */
#include "line_config.h"

#include <termios.h>

#include <cerrno>
#include <cstring>

namespace platform::serial {

unsigned standardSpeedCode(long bitsPerSecond) {
  struct Rate {
    long bps;
    speed_t code;
  };
  // 134 is how the stored "134.5" reads once rounded; B134 is 134.5 baud.
  static constexpr Rate kRates[] = {
      {50, B50},       {75, B75},       {110, B110},     {134, B134},     {150, B150},
      {200, B200},     {300, B300},     {600, B600},     {1200, B1200},   {1800, B1800},
      {2400, B2400},   {4800, B4800},   {9600, B9600},   {19200, B19200}, {38400, B38400},
      {57600, B57600}, {115200, B115200},
  };
  for (const auto& r : kRates)
    if (r.bps == bitsPerSecond) return r.code;
  return 0;
}

bool configureLine(int fd, const LineSettings& settings, std::string& error) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) {
    error = std::strerror(errno);
    return false;
  }
  cfmakeraw(&tio);
  tio.c_cflag |= CLOCAL | CREAD;
  // CSIZE is a mask over the word-length bits, so the old value must be cleared before a new one
  // is ORed in.
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  // A length outside 5 to 8 becomes 8, which keeps the kSizes index within 0 to 3; 7 data bits
  // give index 2, CS7.
  const int bits = settings.dataBits >= 5 && settings.dataBits <= 8 ? settings.dataBits : 8;
  tio.c_cflag |= kSizes[bits - 5];
  if (settings.parity != Parity::None) tio.c_cflag |= PARENB;
  if (settings.parity == Parity::Odd) tio.c_cflag |= PARODD;
  // Two stop bits for "2"; for "1.5" too, which the UART turns into 1.5 stop
  // bits on 5-bit words (the only length where 1.5 exists).
  if (settings.stopBits == "2" || settings.stopBits == "1.5") tio.c_cflag |= CSTOPB;
  if (settings.handshake == kHandshakeCts || settings.handshake == kHandshakeBoth) tio.c_cflag |= CRTSCTS;
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;

  const speed_t code = settings.speed > 0 ? standardSpeedCode(settings.speed) : 0;
  if (code != 0) {
    cfsetispeed(&tio, code);
    cfsetospeed(&tio, code);
  }
  if (tcsetattr(fd, TCSANOW, &tio) != 0) {
    error = std::strerror(errno);
    return false;
  }
  // This must follow tcsetattr, which would put the old rate still held in tio back on the line.
  if (settings.speed > 0 && code == 0 && !setArbitrarySpeed(fd, settings.speed)) {
    error = "speed " + std::to_string(settings.speed) + " not supported by the device";
    return false;
  }
  return true;
}

}  // namespace platform::serial
