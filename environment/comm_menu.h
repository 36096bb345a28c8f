// The serial port's settings: opened at start-up from the COMM entry
// (moved off a serial mouse's interrupt line), applied again by closing and
// reopening the port, and changed in the COMM settings menu (Terminal > Set
// Comm Parameters...), whose choices take effect only when it is left
// through Main-Menu.
#pragma once

#include <string_view>

#include "environment.h"

namespace environment {

inline constexpr std::string_view kCommBarText = "  Port  Baud  Data  Parity  Stop  Handshaking  Main-Menu";
inline constexpr std::string_view kCommBarTitle = "Choose COMM Settings";
inline constexpr std::string_view kOpeningPort = "Opening COM Port";

// Derives the parameters from the COMM entry, closes the port and opens it
// with them.
void applyCommSettings(Environment& env);

// Start-up: "Opening COM Port", the mouse check, the port list's marks, open.
void openPortAtStartUp(Environment& env);

// The mouse interrupt check's answers: no conflict, a serial mouse on IRQ 4
// (COM1 and COM3), one on IRQ 3 (COM2 and COM4).
inline constexpr int kNoMouseConflict = 0;
inline constexpr int kMouseOnIrq4 = 1;
inline constexpr int kMouseOnIrq3 = 2;

// The port start-up opens: moved off the mouse's line (to COM2 or COM1),
// except COM4 and COM3, which are kept.
int portAwayFromMouse(int port, int mouseCheck);
// Whether the COMM menu offers a port beside a mouse on that check.
bool portOffered(int port, int mouseCheck);

// Disables the ports that share an interrupt line with a serial mouse.
void offerPortsAwayFromMouse(Environment& env);

// The text a COMM list stores for its item, and the entry-49 field it goes
// to; an empty text for an item the list does not have.
struct CommText {
  int field = 0;
  std::string_view text;
};
CommText commTextFor(int list, int item);

void commSettingsMenu(Environment& env);

}  // namespace environment
