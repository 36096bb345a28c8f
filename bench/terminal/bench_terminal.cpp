// The terminal step's own work, in process: received bytes from a port in
// memory through the display table into headless video memory (capture off
// and on), and the upload of a 64 KB S19 file, with no delays and with the
// prompt handshake against a board that answers at once.
//
// These figures leave out the pty, the receiver thread and sending the
// screen to a terminal, so they are not the program's receive rate: that
// is bench/e2e/bench_receive_vs_picocom.sh, side by side with picocom.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/dos/drives.h"
#include "platform/dos/error_handler.h"
#include "platform/dos/file.h"
#include "platform/headless_pc.h"
#include "platform/serial/fake_serial_port.h"
#include "program/table_numbers.h"
#include "terminal/capture.h"
#include "terminal/terminal_step.h"
#include "terminal/upload.h"
#include "ui/toolkit.h"

namespace {

class PromptingBoard : public platform::serial::FakeSerialPort {
 public:
  void sendText(std::string_view text) override {
    FakeSerialPort::sendText(text);
    if (text.find('\r') != std::string_view::npos) receive("\r\n>");
  }
};

struct Bench {
  std::filesystem::path home = std::filesystem::temp_directory_path() / "korv-bench-terminal";
  platform::HeadlessPc pc{25};
  ui::Toolkit tk{pc};
  program::SettingsTable settings;
  program::StringTable strings;
  ui::MenuArrays menus;
  terminal::TerminalState state;
  PromptingBoard port;
  platform::dos::Drives drives{platform::dos::DriveMap{},
                               (std::filesystem::create_directories(home), home.string())};
  platform::dos::ErrorHandler errors{pc};
  files::FileContext files{drives, errors, "C:", 3, "C:"};
  terminal::TerminalContext ctx{tk, settings, strings, menus, state, port, drives, errors, files};

  Bench() {
    namespace setting = program::setting;
    for (int s : {setting::kCaptureOn, setting::kLocalEcho, setting::kStripLinefeeds, setting::kStripControl,
                  setting::kStripHighBit, setting::kAddLinefeedsItem, setting::kMenuBarUnlocked})
      settings[s] = -1;
    settings[setting::kStatusLineShown] = 1;
    state.window = {2, 24};
    port.open({});
  }
  ~Bench() { std::filesystem::remove_all(home); }
};

// Text as a monitor prints it: memory dumps with CR LF line ends.
std::string dumpText(std::size_t bytes) {
  std::string text;
  for (int line = 0; text.size() < bytes; ++line)
    text += "C000  12 34 56 78 9A BC DE F0  01 23 45 67 89 AB CD EF  .4Vx....\r\n";
  text.resize(bytes);
  return text;
}

void BM_TerminalStepInMemory(benchmark::State& st) {
  const bool capture = st.range(0) != 0;
  Bench b;
  if (capture) {
    b.settings[program::setting::kCaptureOn] = 1;
    b.state.captureFile =
        std::make_unique<terminal::FileCaptureSink>(std::move(*platform::dos::File::temporary()));
  }
  const std::string flood = dumpText(64 * 1024);
  for (auto _ : st) {
    b.port.receive(flood);
    while (b.port.dataWaiting()) terminal::terminalStep(b.ctx);
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * flood.size()));
  st.SetLabel(capture ? "in memory, headless, capture on" : "in memory, headless, capture off");
}
BENCHMARK(BM_TerminalStepInMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A 64 KB S19 file: S1 records of 32 data bytes, 74 characters and CR LF a
// line; each counts as its length plus 1 in the upload's progress.
constexpr int kSentPerLine = 75;
int writeS19(const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  int lines = 0;
  for (std::size_t size = 0, address = 0; size < 64 * 1024; address += 32, ++lines) {
    char head[16];
    std::snprintf(head, sizeof head, "S123%04X", static_cast<unsigned>(address & 0xFFFF));
    const std::string line = head + std::string(64, 'A') + "5C\r\n";
    out << line;
    size += line.size();
  }
  return lines;
}

void BM_UploadS19(benchmark::State& st) {
  const bool prompt = st.range(0) != 0;
  Bench b;
  const int lines = writeS19(b.home / "PROG.S19");
  terminal::UploadPlan plan;
  plan.path = "C:\\PROG.S19";
  if (prompt) plan.prompt = ">";
  for (auto _ : st) {
    const terminal::UploadResult result = terminal::runUpload(b.ctx, plan);
    if (result.sentCount != static_cast<std::int64_t>(lines) * kSentPerLine)
      st.SkipWithError("the upload stopped early");
    b.port.sent().clear();
  }
  st.SetItemsProcessed(st.iterations() * lines);
  st.SetLabel(prompt ? "prompt handshake, lines/s" : "no delays, lines/s");
}
BENCHMARK(BM_UploadS19)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
