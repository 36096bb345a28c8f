#pragma once
// The --log file: every byte received from the line, as it came, XON and
// XOFF included. Written straight through, so a test can read it while the
// board runs. A failing write is not allowed to stop the board.
#include <string>
#include <string_view>

namespace boardsim {

class ReceiveLog {
 public:
  // Throws std::system_error when the file cannot be created.
  explicit ReceiveLog(const std::string& path);
  ~ReceiveLog();
  ReceiveLog(const ReceiveLog&) = delete;
  ReceiveLog& operator=(const ReceiveLog&) = delete;

  void record(std::string_view bytes);

 private:
  int fd_ = -1;
};

}  // namespace boardsim
