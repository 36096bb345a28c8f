// The common screen areas on the screen save stack and the border colour.
#include "ui/primitives.h"
#include "ui/video_cells.h"

namespace ui {
namespace {

constexpr int kColumns = platform::VideoMemory::kColumns;

}  // namespace

void SetBorderColour(Toolkit& tk, int colour) { tk.pc.video().setBorderColour(static_cast<std::uint8_t>(colour)); }

void SaveBottomLines(Toolkit& tk) { SaveRegion(tk, tk.rows() - 1, 1, tk.rows(), kColumns, tk.screenSaveStack); }
void SaveBarLine(Toolkit& tk) { SaveRegion(tk, 1, 1, 1, kColumns, tk.screenSaveStack); }
void SaveScreen(Toolkit& tk) { SaveRegion(tk, 1, 1, tk.rows(), kColumns, tk.screenSaveStack); }

void RestoreSaved(Toolkit& tk) {
  RestoreRegion(tk, tk.screenSaveStack);
  tk.console.locate(tk.workCursor.row, tk.workCursor.col);
  SetBorderColour(tk, tk.workBackground);
}

}  // namespace ui
