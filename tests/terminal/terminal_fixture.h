// A terminal on a headless PC and a fake serial port: 25 rows, menu bar
// locked, status line shown, every filter off, capture off, the port open.
// Drive C: is a fresh temporary directory, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "platform/dos/drives.h"
#include "platform/dos/error_handler.h"
#include "platform/headless_pc.h"
#include "platform/serial/fake_serial_port.h"
#include "program/table_numbers.h"
#include "terminal/status_line.h"
#include "terminal/terminal_context.h"
#include "terminal/terminal_state.h"
#include "ui/toolkit.h"

namespace terminal::testing {

// Capture into a string; can be told to fail as a full disk does.
class StringSink : public CaptureSink {
 public:
  explicit StringSink(std::string& out) : out_(out) {}
  platform::dos::Status write(std::string_view bytes) override {
    if (full) return platform::dos::DosError::DiskFull;
    out_ += bytes;
    return {};
  }
  platform::dos::Status close() override { return {}; }
  bool full = false;

 private:
  std::string& out_;
};

inline std::filesystem::path freshDirectory() {
  std::random_device random;
  const auto dir = std::filesystem::temp_directory_path() / ("korv-term-" + std::to_string(random()));
  std::filesystem::create_directories(dir);
  return dir;
}

struct TerminalFixture {
  std::filesystem::path home = freshDirectory();
  platform::HeadlessPc pc{25};
  ui::Toolkit tk{pc};
  program::SettingsTable settings;
  program::StringTable strings;
  ui::MenuArrays menus;
  TerminalState state;
  platform::serial::FakeSerialPort port;
  platform::dos::Drives drives{platform::dos::DriveMap{}, home.string()};
  platform::dos::ErrorHandler errors{pc};
  files::FileContext files{drives, errors, "C:", 3, "C:"};
  TerminalContext ctx{tk, settings, strings, menus, state, port, drives, errors, files};
  std::string captured;

  TerminalFixture() {
    namespace setting = program::setting;
    for (int s : {setting::kCaptureOn, setting::kLocalEcho, setting::kStripLinefeeds, setting::kStripControl,
                  setting::kStripHighBit, setting::kAddLinefeedsItem, setting::kMenuBarUnlocked})
      settings[s] = -1;
    settings[setting::kStatusLineShown] = 1;
    state.window = {2, 24};
    tk.workCursor.row = 2;
    tk.workCursor.col = 1;
    state.lastRefreshTime = pc.secondsSinceMidnight();
    port.open({});
    menus.menuSet = ui::kMainSet;
    installStatusLine(ctx.status());
  }
  ~TerminalFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }

  // The same terminal on another port (a board of the test's own).
  TerminalContext on(platform::serial::SerialPort& other) {
    return {tk, settings, strings, menus, state, other, drives, errors, files};
  }
  StringSink& captureToString() {
    auto sink = std::make_unique<StringSink>(captured);
    StringSink& ref = *sink;
    state.captureFile = std::move(sink);
    settings[program::setting::kCaptureOn] = 1;
    return ref;
  }
  void at(int row, int col) {
    tk.workCursor.row = row;
    tk.workCursor.col = col;
  }
  std::string rowText(int row) { return pc.video().rowText(row); }
  // The character bytes of n cells from (row, col).
  std::string cellsAt(int row, int col, int n) {
    std::string bytes;
    for (int k = 0; k < n; ++k) bytes += static_cast<char>(pc.video().at(row, col + k).ch);
    return bytes;
  }
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(home / name, std::ios::binary) << bytes;
  }
  std::string readFile(const std::string& name) {
    std::ifstream in(home / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

}  // namespace terminal::testing
