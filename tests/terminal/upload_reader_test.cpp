#include "terminal/upload_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace terminal {
namespace {

// The lines as the reader gives them, pieces joined; `longest` the largest piece.
std::vector<std::string> linesOf(const std::string& file, std::size_t readSize,
                                 std::size_t* longest = nullptr) {
  std::size_t at = 0;
  UploadReader reader([&](char* into, std::size_t count) -> platform::dos::Result<std::size_t> {
    const std::size_t n = std::min({count, readSize, file.size() - at});
    file.copy(into, n, at);
    at += n;
    return n;
  });
  std::vector<std::string> lines;
  std::string line;
  UploadReader::Piece piece;
  for (;;) {
    const platform::dos::Result<bool> more = reader.next(piece);
    EXPECT_TRUE(more);
    if (!more || !*more) break;
    if (longest) *longest = std::max(*longest, piece.text.size());
    line += piece.text;
    if (piece.endsLine) lines.push_back(std::exchange(line, {}));
  }
  EXPECT_TRUE(line.empty()) << "a line without its end";
  return lines;
}

TEST(UploadReader, LinesAsTheDosReadingTakesThem) {
  const std::string big(UploadReader::kBufferBytes - 1, 'A');
  const struct {
    const char* name;
    std::string file;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty file", "", {}},
      {"CR LF and LF ends", "S1\r\nS2\nS9\r\n", {"S1", "S2", "S9"}},
      {"a last line without an end", "AB\r\nCD", {"AB", "CD"}},
      {"empty lines", "\n\r\n\n", {"", "", ""}},
      {"a CR inside a line is text", "A\rB\n", {"A\rB"}},
      {"a CR at the very end is dropped", "AB\r", {"AB"}},
      {"CR LF split at the buffer's end", big + "\r\nX\n", {big, "X"}},
      {"a CR ending a full buffer with more text", big + "\rZ\n", {big + "\rZ"}},
      {"a line longer than the buffer",
       std::string(3 * UploadReader::kBufferBytes + 5, 'B') + "\nC",
       {std::string(3 * UploadReader::kBufferBytes + 5, 'B'), "C"}},
  };
  for (const auto& c : cases)
    for (const std::size_t readSize : {std::size_t{1}, std::size_t{7}, UploadReader::kBufferBytes})
      EXPECT_EQ(linesOf(c.file, readSize), c.lines) << c.name << ", reads of " << readSize;
}

TEST(UploadReader, APieceNeverExceedsTheBuffer) {
  std::size_t longest = 0;
  const std::string file(1 << 20, 'S');  // a megabyte without a line end
  const std::vector<std::string> lines = linesOf(file, 1 << 16, &longest);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), file.size());
  EXPECT_LE(longest, UploadReader::kBufferBytes);
}

TEST(UploadReader, AReadErrorIsPassedOn) {
  UploadReader reader([](char*, std::size_t) -> platform::dos::Result<std::size_t> {
    return platform::dos::DosError::DeviceIo;
  });
  UploadReader::Piece piece;
  const platform::dos::Result<bool> more = reader.next(piece);
  ASSERT_FALSE(more);
  EXPECT_EQ(more.error(), platform::dos::DosError::DeviceIo);
}

}  // namespace
}  // namespace terminal
