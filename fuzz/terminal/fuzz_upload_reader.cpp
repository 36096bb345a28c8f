// The upload's reader on random files read in random slices: every piece
// fits the reader's buffer, and the lines joined from the pieces are the
// lines the DOS line reading gives (ends CR LF or LF, a last line without
// an end, a CR at the very end dropped), whatever the sizes of the reads.
// The first byte picks the slice size.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/board_go.h"
#include "terminal/upload_reader.h"

namespace {

std::vector<std::string> expectedLines(std::string_view file) {
  std::vector<std::string> lines;
  while (!file.empty()) {
    const std::size_t lf = file.find('\n');
    std::string line(file.substr(0, lf));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    file.remove_prefix(lf == std::string_view::npos ? file.size() : lf + 1);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t slice = 1 + data[0] % 64 * 97;
  const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
  std::size_t at = 0;
  terminal::UploadReader reader([&](char* into, std::size_t count) -> platform::dos::Result<std::size_t> {
    const std::size_t n = std::min({count, slice, file.size() - at});
    file.copy(into, n, at);
    at += n;
    return n;
  });
  std::vector<std::string> lines;
  std::string line;
  terminal::UploadReader::Piece piece;
  for (platform::dos::Result<bool> more = reader.next(piece); more && *more; more = reader.next(piece)) {
    if (piece.text.size() > terminal::UploadReader::kBufferBytes) std::abort();
    line += piece.text;
    if (piece.endsLine) {
      (void)terminal::s9StartAddress(line);
      lines.push_back(std::move(line));
      line.clear();
    }
  }
  if (!line.empty() || lines != expectedLines(file)) std::abort();
  return 0;
}
