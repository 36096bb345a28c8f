// A headless PC with a toolkit for the list-widget tests, and the small
// script words those tests share: keys as WaitKeyOrMouse codes, letting the
// widget catch up with its input, holding a mouse button, taking a picture
// of the screen while the widget runs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/headless_pc.h"
#include "platform/keyboard.h"
#include "platform/video_memory.h"
#include "ui/primitives.h"
#include "ui/toolkit.h"

namespace ui::test {

// Keys as WaitKeyOrMouse codes: 1..255 ASCII, 256 + scan code extended.
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kUp = 256 + platform::key::kUp;
inline constexpr int kDown = 256 + platform::key::kDown;
inline constexpr int kLeft = 256 + platform::key::kLeft;
inline constexpr int kPgUp = 256 + platform::key::kPgUp;
inline constexpr int kPgDn = 256 + platform::key::kPgDn;
inline constexpr int kHome = 256 + platform::key::kHome;
inline constexpr int kEnd = 256 + platform::key::kEnd;

struct WidgetBench {
  platform::HeadlessPc pc;
  Toolkit tk{pc};
  int mouseFlag;

  // The screen starts filled with dots, so a restore can be checked; the
  // pointer is shown, as the environment keeps it.
  explicit WidgetBench(bool mouse) : pc(25, true, true), mouseFlag(mouse ? 1 : 0) {
    tk.mouseFlag = mouseFlag;
    MouseShow(tk, mouseFlag);
    for (int row = 1; row <= pc.video().rows(); ++row)
      for (int col = 1; col <= pc.video().columns(); ++col) pc.video().put(row, col, '.', 0x07);
  }

  void keys(const std::vector<int>& codes) {
    for (const int code : codes) {
      if (code >= 256) {
        pc.extended(static_cast<std::uint8_t>(code - 256));
      } else {
        pc.type(std::string(1, static_cast<char>(code)));
      }
    }
  }

  // Steps in which nothing happens, so the widget finishes handling what
  // came before (one pass reads a key and polls the mouse a few times).
  void settle() {
    for (int n = 0; n < 8; ++n) pc.pause(0);
  }

  // The button held where it is for about `seconds`, in short steps.
  void hold(double seconds) {
    for (double held = 0; held < seconds; held += 0.05) pc.pause(0.05);
  }

  // A copy of the screen taken once the widget has handled the input so far.
  void picture(platform::VideoMemory& into) {
    settle();
    pc.step([&into](platform::HeadlessPc& p) { into = p.video(); });
  }
};

// The code page 437 characters of n cells from (row, col).
inline std::string cells(const platform::VideoMemory& screen, int row, int col, int n) {
  std::string text;
  for (int k = 0; k < n; ++k) text += static_cast<char>(screen.at(row, col + k).ch);
  return text;
}

// Runs a widget; a widget still waiting when its script is spent fails the
// case (-1) instead of the whole test.
template <typename Widget>
int finished(Widget widget) {
  try {
    return widget();
  } catch (const platform::ScriptExhausted&) {
    ADD_FAILURE() << "the widget was still waiting when the script ended";
    return -1;
  }
}

// A case of a widget that starts on an item and answers the one chosen
// (0: cancelled): what the user does once it is open, and the answer.
struct ChoiceCase {
  const char* name;
  bool mouse;
  int start;
  std::function<void(WidgetBench&)> script;
  int choice;
};

// Each case on a bench of its own; `run(bench, start)` opens the widget
// and answers its choice.
template <typename Run>
void expectChoices(std::span<const ChoiceCase> cases, Run run) {
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    WidgetBench bench(c.mouse);
    bench.settle();  // the widget opens before the user acts
    c.script(bench);
    EXPECT_EQ(finished([&] { return run(bench, c.start); }), c.choice);
  }
}

}  // namespace ui::test
