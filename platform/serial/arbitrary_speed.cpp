// Kept apart: the kernel's termios2 header cannot be included together with
// the C library's <termios.h>.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace platform::serial {

bool setArbitrarySpeed(int fd, long bitsPerSecond) {
  struct termios2 tio {};
  if (ioctl(fd, TCGETS2, &tio) != 0) return false;
  tio.c_cflag &= ~CBAUD;
  tio.c_cflag |= BOTHER;
  tio.c_ispeed = static_cast<speed_t>(bitsPerSecond);
  tio.c_ospeed = static_cast<speed_t>(bitsPerSecond);
  return ioctl(fd, TCSETS2, &tio) == 0;
}

}  // namespace platform::serial
