/*
 * Turns the marked entries of the two colour lists into the work area's colours and recolours what
 * is already on screen. The choice is stored in the toolkit first, because the console colours,
 * cell attributes and border are all derived from it.
 */
#include "program/work_colours.h"

#include "program/table_numbers.h"
#include "ui/primitives.h"
#include "ui/video_cells.h"

namespace program {
namespace {

constexpr int kForegroundStates = setting::kColourBase + 1;  // settings 122..137: foreground 0..15
constexpr int kBackgroundStates = kForegroundStates + 16;    // settings 138..145: background 0..7

// The colour whose list entry is marked (the last one when several are),
// or `current` when none is.
int markedColour(const SettingsTable& settings, int firstState, int count, int current) {
  int colour = current;
  for (int k = 1; k <= count; ++k) {
    // With firstState 122, a mark in setting 124 is met at k = 3 and gives colour 2.
    if (settings[firstState + k - 1] > 0) colour = k - 1;
  }
  return colour;
}

}  // namespace

void ApplyWorkColours(ui::Toolkit& tk, const SettingsTable& settings) {
  tk.workForeground = markedColour(settings, kForegroundStates, 16, tk.workForeground);
  tk.workBackground = markedColour(settings, kBackgroundStates, 8, tk.workBackground);
  tk.console.setColours(tk.workForeground, tk.workBackground);
  ui::PointerHidden hidden(tk);
  tk.console.setWindow(tk.firstWorkRow(), tk.lastWorkRow());
  const auto attr = static_cast<std::uint8_t>(ui::on(tk.workForeground, tk.workBackground));
  platform::VideoMemory& video = tk.pc.video();
  // Runs up to the first cell below the work area and changes attributes only, so the characters
  // stay.
  for (long k = ui::cellIndex(tk.firstWorkRow(), 1); k < ui::cellIndex(tk.lastWorkRow() + 1, 1); ++k)
    ui::writeAttr(video, k, attr);
  SetBorderColour(tk, tk.workBackground);
}

}  // namespace program
