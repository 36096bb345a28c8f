// Capture: everything received while capture is on goes to the capture
// file, byte for byte as the terminal kept it (see the receive loop).
//
// The capture file is the one file that stays open across commands: opened
// by Capture Text File (checked), closed by Capture Text File (unchecked),
// by End capture (profile switch, exit) and by a write that fails.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/file.h"
#include "program/menu_tables.h"
#include "terminal/terminal_context.h"

namespace terminal {

// File > Capture Text File..., whose check mark follows the capture.
inline constexpr int kCaptureItem = program::mainItem(program::Command::Capture).item;

// The capture file as a capture sink.
class FileCaptureSink : public CaptureSink {
 public:
  explicit FileCaptureSink(platform::dos::File file) : file_(std::move(file)) {}
  platform::dos::Status write(std::string_view bytes) override { return file_.write(bytes); }
  platform::dos::Status close() override { return file_.close(); }
  int descriptor() const override { return file_.descriptor(); }

 private:
  platform::dos::File file_;
};

// How an existing capture file is taken.
enum class ExistingFile { Replace = 1, Append = 2, Cancel = 3 };

// Opens `path` for capture: a new file, or an existing one replaced or
// appended to; sets the capture counter (0, or the appended file's size)
// and turns capture on. False when cancelled or when the file could not be
// opened (the error handler has told the user).
bool startCapture(TerminalContext& context, std::string_view path, ExistingFile existing);

// Capture Text File, called after the menu engine flipped File item 7:
// checked asks for the file name and starts capture, unchecked stops it.
void captureTextFile(TerminalContext& context, bool checked);

// Stops a running capture: File item 7 unchecked, setting 7 = -1, the file
// closed. Nothing when capture is off.
void endCapture(TerminalContext& context);

// The capture file's DOS path, from the capture entry.
std::string capturePath(const TerminalContext& context);

}  // namespace terminal
