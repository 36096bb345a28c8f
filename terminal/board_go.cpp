#include "terminal/board_go.h"

#include <cstdio>

#include "platform/dos/file.h"
#include "terminal/terminal_step.h"
#include "terminal/upload.h"
#include "terminal/upload_reader.h"

namespace terminal {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<int> hexByte(std::string_view text, std::size_t at) {
  const int high = hexDigit(text[at]), low = hexDigit(text[at + 1]);
  if (high < 0 || low < 0) return std::nullopt;
  return high * 16 + low;
}

std::string trimmedWord(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The first S9 address of the file, as the monitor's load ends there.
std::optional<std::uint16_t> fileStartAddress(TerminalContext& ctx, std::string_view path) {
  platform::dos::Result<platform::dos::File> file =
      platform::dos::File::open(ctx.drives, path, platform::dos::File::Mode::Read);
  if (!file) {
    reportFileError(ctx, file.error(), path);
    return std::nullopt;
  }
  UploadReader reader([&](char* into, std::size_t count) { return file->read(into, count); });
  UploadReader::Piece piece;
  for (bool lineStart = true;;) {
    const platform::dos::Result<bool> more = reader.next(piece);
    if (!more) {
      reportFileError(ctx, more.error(), path);
      return std::nullopt;
    }
    if (!*more) return std::nullopt;
    if (lineStart && piece.endsLine)
      if (const std::optional<std::uint16_t> address = s9StartAddress(piece.text)) return address;
    lineStart = piece.endsLine;
  }
}

}  // namespace

std::optional<std::uint16_t> s9StartAddress(std::string_view line) {
  if (line.size() < 4 || line[0] != 'S' || line[1] != '9') return std::nullopt;
  const std::optional<int> count = hexByte(line, 2);
  // The count covers the two address bytes and the checksum at least.
  if (!count || *count < 3 || line.size() < 4 + 2 * static_cast<std::size_t>(*count)) return std::nullopt;
  if (line.find_first_not_of(" \t\r", 4 + 2 * static_cast<std::size_t>(*count)) != std::string_view::npos)
    return std::nullopt;
  int sum = *count;
  for (int k = 0; k < *count; ++k) {
    const std::optional<int> byte = hexByte(line, 4 + 2 * static_cast<std::size_t>(k));
    if (!byte) return std::nullopt;
    sum += *byte;
  }
  if ((sum & 0xFF) != 0xFF) return std::nullopt;
  return static_cast<std::uint16_t>(*hexByte(line, 4) * 256 + *hexByte(line, 6));
}

std::string goCommandText(std::string_view word, std::uint16_t address) {
  char hex[5];
  std::snprintf(hex, sizeof hex, "%04X", address);
  return std::string(word) + " " + hex;
}

bool startProgram(TerminalContext& ctx, std::optional<std::uint16_t> address, std::string_view path) {
  const std::string word = trimmedWord(ctx.strings.field(program::entry::kUploadOptions, kGoCommandField));
  std::string why;
  if (word.empty())
    why = "No go command set: give the board's (G, GO, J) in File Upload Options";
  else if (!address || *address == 0)
    why = std::string(path) + " has no S9 start address: the program was not started";
  else if (!ctx.port.isOpen())
    why = portNameOf(ctx) + " is not connected: the program was not started";
  if (!why.empty()) {
    ctx.showStatus(fittedToStatusRow(why), ui::StatusMode::Error);
    return false;
  }
  const std::string command = goCommandText(word, *address);
  ctx.showStatus(command + ": the program's output follows", ui::StatusMode::Notice);
  // As typed: the command, then its carriage return with the outgoing
  // linefeed the terminal adds.
  ctx.state.pendingKey = command;
  terminalStep(ctx);
  ctx.state.pendingKey = "\r";
  terminalStep(ctx);
  return true;
}

void runOnBoard(TerminalContext& ctx) {
  const std::optional<std::string> path = currentOutputPath(ctx);
  if (!path) {
    ctx.showStatus("No output file to run: assemble the source first", ui::StatusMode::Error);
    return;
  }
  startProgram(ctx, fileStartAddress(ctx, *path), *path);
}

}  // namespace terminal
