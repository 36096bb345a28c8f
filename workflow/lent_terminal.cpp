#include "workflow/lent_terminal.h"

#include "program/work_colours.h"
#include "ui/colours.h"
#include "ui/primitives.h"

namespace workflow {

LentTerminal::LentTerminal(WorkflowContext& context, Loan loan)
    : context_(context),
      loan_(loan),
      portTaken_(context.terminal.port.isOpen() || context.terminal.port.waitingForDevice()) {
  ui::Toolkit& tk = context_.tk();
  context_.terminal.port.close();
  ui::MouseHide(tk, tk.mouseFlag);
  if (loan_.back == ScreenBack::SavedCopy) ui::SaveScreen(tk);
  tk.console.fullWindow();
  tk.console.setColours(loan_.foreground, loan_.background);
  tk.console.clearWindow();
  ui::SetBorderColour(tk, 0);
}

LentTerminal::~LentTerminal() {
  ui::Toolkit& tk = context_.tk();
  if (loan_.back == ScreenBack::SavedCopy) {
    ui::RestoreSaved(tk);
    tk.console.setWindow(context_.terminal.state.window.top, context_.terminal.state.window.bottom);
  } else {
    ui::MouseSetup(tk, tk.mouseFlag);
    tk.colours = ui::namedColours(tk.colour, tk.lcd);
    program::ApplyWorkColours(tk, context_.settings());
  }
  ui::MouseShow(tk, tk.mouseFlag);
  if (!portTaken_) return;
  reopenSerialPort(context_);
  context_.terminal.port.carrierWatch(0);
}

}  // namespace workflow
