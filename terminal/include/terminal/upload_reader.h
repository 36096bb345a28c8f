// The upload's reading: a file's lines in pieces of bounded size, so that a
// file with no line ends (or one huge line) costs a fixed buffer, not the
// whole line in memory, and the upload can look at the keyboard and the
// line between pieces.
//
// Lines end in CR LF or LF, neither kept; a last line without an end is a
// line too (a CR at its very end dropped), and a CR elsewhere is text, as
// the DOS line reading takes them.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/dos/dos_error.h"

namespace terminal {

class UploadReader {
 public:
  // The most one piece holds, and all the reader keeps of the file.
  static constexpr std::size_t kBufferBytes = 4096;

  // Reads up to `count` bytes into `into`; 0 at the end of the file.
  using Source = std::function<platform::dos::Result<std::size_t>(char* into, std::size_t count)>;

  struct Piece {
    std::string_view text;  // valid until the next call
    bool endsLine = false;  // the last piece of its line
  };

  explicit UploadReader(Source source) : source_(std::move(source)) {}

  // The next piece into `piece`; false at the end of the file. A line
  // comes as pieces without endsLine followed by one with it (an empty
  // line as one empty piece that ends it).
  platform::dos::Result<bool> next(Piece& piece);

 private:
  // Moves what is held to the front and reads behind it; false at the end.
  platform::dos::Result<bool> fill();

  Source source_;
  std::array<char, kBufferBytes> buffer_{};
  std::size_t start_ = 0, end_ = 0;  // the bytes held
  bool atEnd_ = false;
  bool inLine_ = false;  // a piece of a line went out without its end
};

}  // namespace terminal
