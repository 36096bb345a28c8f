// Lending the terminal to an outside program (the tools of a run, the
// host shell, the editor, korvchan): one scope per loan.
//
// While a LentTerminal lives, the serial port is closed, the mouse pointer
// hidden and the whole screen cleared in the loan's colours with a black
// border; the outside program starts on that. The destructor gives all of
// it back: the screen as it was (or the work colours built anew, for a run
// that leaves its output standing), the terminal's window, the pointer,
// and the port, reopened only when the loan closed it, so a caller that
// already holds the port closed (Assemble, over its choice of sources)
// keeps it closed and reopens it once itself.
#pragma once

#include "workflow/workflow_context.h"

namespace workflow {

// How the environment's screen comes back.
enum class ScreenBack {
  SavedCopy,    // the screen saved when the loan began
  WorkColours,  // pointer set up, colours from the settings, over what the program left
};

// What differs from one loan to the next.
struct Loan {
  int foreground;  // the colours the outside program writes in
  int background;
  ScreenBack back = ScreenBack::SavedCopy;
};

class LentTerminal {
 public:
  LentTerminal(WorkflowContext& context, Loan loan);
  ~LentTerminal();
  LentTerminal(const LentTerminal&) = delete;
  LentTerminal& operator=(const LentTerminal&) = delete;

 private:
  WorkflowContext& context_;
  Loan loan_;
  bool portTaken_;  // the port was in use (open or waiting for its device) and is closed for the loan
};

}  // namespace workflow
