#include "terminal/upload_reader.h"

#include <cstring>

namespace terminal {

platform::dos::Result<bool> UploadReader::fill() {
  if (start_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
  }
  const platform::dos::Result<std::size_t> got = source_(buffer_.data() + end_, buffer_.size() - end_);
  if (!got) return got.error();
  end_ += *got;
  return *got > 0;
}

platform::dos::Result<bool> UploadReader::next(Piece& piece) {
  for (;;) {
    const char* held = buffer_.data() + start_;
    const std::size_t count = end_ - start_;
    if (const void* found = std::memchr(held, '\n', count)) {
      const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(found) - held);
      const bool crBefore = length > 0 && held[length - 1] == '\r';
      piece = {{held, crBefore ? length - 1 : length}, true};
      start_ += length + 1;
      inLine_ = false;
      return true;
    }
    if (atEnd_) {
      if (count == 0 && !inLine_) return false;
      // The last line, without an LF; a CR just before the end goes too.
      piece = {{held, count > 0 && held[count - 1] == '\r' ? count - 1 : count}, true};
      start_ = end_;
      inLine_ = false;
      return true;
    }
    if (count == buffer_.size()) {
      // A full buffer without a line end goes out as a piece; a CR at its
      // end stays, as an LF may follow it.
      const std::size_t length = held[count - 1] == '\r' ? count - 1 : count;
      piece = {{held, length}, false};
      start_ += length;
      inLine_ = true;
      return true;
    }
    const platform::dos::Result<bool> more = fill();
    if (!more) return more.error();
    if (!*more) atEnd_ = true;
  }
}

}  // namespace terminal
