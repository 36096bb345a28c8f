#include "progress_screen.h"

#include <string>

namespace srecconv {

namespace {

constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J";
constexpr std::string_view kCountPosition = "\x1b[12;12H";  // row 12, column 12

}  // namespace

ProgressScreen::ProgressScreen(std::FILE* out, bool isTerminal) : out_(out), isTerminal_(isTerminal) {}

void ProgressScreen::clear() {
  if (isTerminal_) {
    write(kClearScreen);
    atLineStart_ = true;
  } else if (!atLineStart_) {
    // A prompt answered from a pipe is not echoed; end its line instead.
    write("\n");
  }
}

void ProgressScreen::write(std::string_view text) {
  if (text.empty()) return;
  std::fwrite(text.data(), 1, text.size(), out_);
  atLineStart_ = text.back() == '\n';
}

void ProgressScreen::writeLine(std::string_view text) {
  write(text);
  write("\n");
}

void ProgressScreen::showRecordCount(std::size_t count) {
  if (isTerminal_) write(kCountPosition);
  // A number is written with a leading and a trailing blank, as BASIC did.
  writeLine("Converting Record:  " + std::to_string(count) + " ");
}

void ProgressScreen::flush() { std::fflush(out_); }

}  // namespace srecconv
