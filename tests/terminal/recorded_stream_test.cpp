// A board session replayed through the terminal step: the screen after
// every step and the capture file must stay byte for byte what the
// terminal produced when the goldens were recorded, however the receive
// path takes its bytes from the port.
//
// The goldens live in tests/terminal/golden/. To record them again (only
// when a change of the terminal's output is intended):
//   KORV_RECORD_GOLDEN=1 build/bin/terminal_tests --gtest_filter='RecordedStream*'
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "program/table_numbers.h"
#include "terminal/terminal_step.h"
#include "terminal_fixture.h"

namespace terminal {
namespace {

using testing::TerminalFixture;

// What a monitor on the board sends: dumps and prompts, colour and cursor
// sequences, tabs, backspaces, form feeds, control and high-bit codes, and
// sequences that are abandoned. Built from a fixed seed, in arrival chunks
// of 1 to 700 bytes.
struct Arrival {
  std::string bytes;
};

std::vector<Arrival> recordedSession() {
  std::mt19937 random(20261224);
  const auto pick = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
  std::string stream;
  while (stream.size() < 200000) {
    switch (pick(16)) {
      case 0:
        stream += "\x1b[" + std::to_string(pick(32)) + ";" + std::to_string(pick(9)) + "A";
        break;
      case 1:
        stream += "\x1b[" + std::to_string(pick(30)) + ";" + std::to_string(pick(90)) + "H";
        break;
      case 2:
        stream += "\x1b[" + std::to_string(pick(99)) + "H";
        break;
      case 3:
        stream += std::string("\x1b[1") + static_cast<char>(pick(256));  // often abandoned
        break;
      case 4:
        stream += "\t\b\b";
        break;
      case 5:
        if (pick(20) == 0) stream += '\f';
        break;
      case 6:
        stream += static_cast<char>(pick(32));  // any control code
        break;
      case 7:
        stream += static_cast<char>(128 + pick(128));
        break;
      case 8:
        stream += std::string("\0\x7f\x0e\x0f\x0e", 5);
        break;
      case 9:
        stream += "\r>";
        break;
      default: {
        char line[96];
        std::snprintf(line, sizeof line, "%04X  %02X %02X %02X %02X %02X %02X %02X %02X  ........\r\n",
                      pick(0x10000), pick(256), pick(256), pick(256), pick(256), pick(256), pick(256),
                      pick(256), pick(256));
        stream += line;
      }
    }
  }
  std::vector<Arrival> arrivals;
  for (std::size_t at = 0; at < stream.size();) {
    const std::size_t size = 1 + pick(700);
    arrivals.push_back({stream.substr(at, size)});
    at += size;
  }
  return arrivals;
}

struct Replay {
  std::string screens;  // a fingerprint of the screen after every step, then the last screen
  std::string captured;
};

std::uint64_t fingerprint(const platform::VideoMemory& video) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the cells and the cursor
  const auto mix = [&](std::uint8_t byte) {
    hash ^= byte;
    hash *= 1099511628211ull;
  };
  for (const platform::Cell& cell : video.cells()) {
    mix(cell.ch);
    mix(cell.attr);
  }
  mix(static_cast<std::uint8_t>(video.cursorRow()));
  mix(static_cast<std::uint8_t>(video.cursorCol()));
  mix(video.cursorVisible() ? 1 : 0);
  return hash;
}

struct Configuration {
  const char* name;
  bool capture;
  int linefeedMode;
  int stripControl, stripHighBit, stripLinefeeds;
};

Replay replay(const Configuration& c) {
  TerminalFixture fx;
  fx.settings[program::setting::kAddLinefeedMode] = static_cast<std::int16_t>(c.linefeedMode);
  fx.settings[program::setting::kStripControl] = static_cast<std::int16_t>(c.stripControl);
  fx.settings[program::setting::kStripHighBit] = static_cast<std::int16_t>(c.stripHighBit);
  fx.settings[program::setting::kStripLinefeeds] = static_cast<std::int16_t>(c.stripLinefeeds);
  if (c.capture) fx.captureToString();
  Replay out;
  for (const Arrival& arrival : recordedSession()) {
    fx.port.receive(arrival.bytes);
    do {
      terminalStep(fx.ctx);
      char line[32];
      std::snprintf(line, sizeof line, "%016llx\n",
                    static_cast<unsigned long long>(fingerprint(fx.pc.video())));
      out.screens += line;
    } while (fx.port.dataWaiting());
  }
  out.screens += fx.pc.video().text();
  out.screens += fx.pc.video().attributeMap();
  out.screens += "beeps " + std::to_string(fx.pc.beeps()) + " counter " +
                 std::to_string(fx.state.captureCounter) + " indicator " + fx.state.captureIndicator + "\n";
  out.captured = fx.captured;
  return out;
}

std::string goldenPath(const std::string& name) { return std::string(KORV_TERMINAL_GOLDEN_DIR) + "/" + name; }

std::string readGolden(const std::string& name) {
  std::ifstream in(goldenPath(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RecordedStream, ScreenAndCaptureAsRecorded) {
  const Configuration configurations[] = {
      {"plain", false, 0, -1, -1, -1},
      {"capture_incoming_lf", true, 1, -1, -1, -1},
      {"capture_stripped", true, 3, 1, 1, 1},
  };
  const bool record = std::getenv("KORV_RECORD_GOLDEN") != nullptr;
  for (const Configuration& c : configurations) {
    const Replay got = replay(c);
    const std::string screens = std::string(c.name) + ".screens";
    const std::string capture = std::string(c.name) + ".capture";
    if (record) {
      std::ofstream(goldenPath(screens), std::ios::binary) << got.screens;
      if (c.capture) std::ofstream(goldenPath(capture), std::ios::binary) << got.captured;
      continue;
    }
    const std::string expectedScreens = readGolden(screens);
    ASSERT_FALSE(expectedScreens.empty()) << "no golden " << goldenPath(screens);
    EXPECT_TRUE(got.screens == expectedScreens)
        << c.name << ": the screens differ from " << goldenPath(screens);
    if (c.capture) {
      const std::string expectedCapture = readGolden(capture);
      ASSERT_FALSE(expectedCapture.empty()) << "no golden " << goldenPath(capture);
      EXPECT_TRUE(got.captured == expectedCapture)
          << c.name << ": the capture differs from " << goldenPath(capture);
    }
  }
}

}  // namespace
}  // namespace terminal
