#include "program/date_time_field.h"

#include <cstdio>

#include "ui/primitives.h"

namespace program {
namespace {

constexpr int kDateTimeCol = 64;

}  // namespace

void ShowDateTime(ui::Toolkit& tk) {
  const std::tm now = tk.pc.localTime();
  char text[64];
  std::snprintf(text, sizeof text, " %02d/%02d %02d:%02d:%02d ", now.tm_mon + 1, now.tm_mday, now.tm_hour,
                now.tm_min, now.tm_sec);
  const ui::NamedColours& c = tk.colours;
  const int attr = tk.colour && !tk.lcd ? ui::on(c.brightWhite, c.green) : ui::on(c.black, c.white);
  MouseHide(tk, tk.mouseFlag);
  tk.console.showCursor(false);
  FastPrint(tk, text, 1, kDateTimeCol, attr);
  tk.console.setWindow(tk.firstWorkRow(), tk.lastWorkRow());
  tk.console.setColours(tk.workForeground, tk.workBackground);
  MouseShow(tk, tk.mouseFlag);
}

}  // namespace program
