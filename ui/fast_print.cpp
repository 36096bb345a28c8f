// FastPrint, the program's main output routine, and the adapter test.
#include <cstdint>

#include "ui/primitives.h"
#include "ui/video_cells.h"

namespace ui {

void FastPrint(Toolkit& tk, std::string_view text, int row, int col, int attr) {
  if (text.empty()) return;
  PointerHidden hidden(tk);
  platform::VideoMemory& video = tk.pc.video();
  const auto a = static_cast<std::uint8_t>(attr & 0xFF);
  long k = cellIndex(row, col);
  for (const char c : text) writeCell(video, k++, platform::Cell{static_cast<std::uint8_t>(c), a});
}

int VideoAdapter(Toolkit& tk) {
  tk.adapter = tk.pc.adapterCode();
  return tk.adapter;
}

}  // namespace ui
