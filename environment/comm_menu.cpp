#include "comm_menu.h"

#include <array>
#include <span>
#include <string>

#include "menu_bar_step.h"
#include "program/menu_sets.h"
#include "terminal/comm_parameters.h"
#include "ui/primitives.h"

namespace environment {

namespace {

constexpr int kPortField = 1;
constexpr int kPortList = 1;
// The title after the six lists. It has no list of its own, so choosing it arrives as item 0.
constexpr int kMainMenuTitle = 7;
constexpr int kBarWidth = 80;

constexpr std::array<std::string_view, 4> kPorts = {"COM1:", "COM2:", "COM3:", "COM4:"};
constexpr std::array<std::string_view, 19> kSpeeds = {"50",   "75",   "110",  "134.5", "150",   "200",  "300",
                                                      "600",  "1200", "1800", "2000",  "2400",  "3600", "4800",
                                                      "9600", "19200", "38400", "57600", "115200"};
constexpr std::array<std::string_view, 4> kDataBits = {"5", "6", "7", "8"};
constexpr std::array<std::string_view, 3> kParities = {"N", "O", "E"};
constexpr std::array<std::string_view, 3> kStopBits = {"1", "1.5", "2"};
constexpr std::array<std::string_view, 4> kHandshakes = {"NONE", "XON/XOFF", "CTS/DTR", "BOTH"};

// One list of the bar: the COMM field it fills and its texts in item order. The field must be
// stated because bar order and field order differ: Data is list 3 but field 4, Parity list 4 but
// field 3.
struct CommList {
  int field;
  std::span<const std::string_view> texts;
};
// In the order of the COMM bar's lists: Port, Baud, Data, Parity, Stop, Handshaking.
constexpr std::array<CommList, 6> kCommLists = {{
    {1, kPorts},
    {2, kSpeeds},
    {4, kDataBits},
    {3, kParities},
    {5, kStopBits},
    {6, kHandshakes},
}};

bool barLocked(const Environment& env) { return env.settings[setting::kMenuBarUnlocked] != 1; }

void storeCommMarks(Environment& env) {
  program::LoadMenuSet(env.menus, env.settings, env.strings, program::kStoreStates, setting::kCommBase);
}

void showCommBar(Environment& env) {
  ui::Toolkit& tk = env.tk;
  // Padded with blanks to the full 80 columns, so nothing of the previous bar shows behind the
  // shorter text.
  std::string bar(kCommBarText);
  bar.resize(kBarWidth, ' ');
  tk.menuBarText = bar;
  ui::MouseHide(tk, tk.mouseFlag);
  ui::RedrawMenuBar(tk);
  ui::ShowBarMessage(tk, kCommBarTitle);
  ui::MouseShow(tk, tk.mouseFlag);
}

}  // namespace

// List and item count from 1. List 3, item 4 reaches index 2, then index 3, and gives field 4 with
// "8". A list out of range, such as 7, gives field 0 and no text.
CommText commTextFor(int list, int item) {
  if (list < 1 || list > static_cast<int>(kCommLists.size())) return {};
  const CommList& l = kCommLists[static_cast<std::size_t>(list - 1)];
  if (item < 1 || item > static_cast<int>(l.texts.size())) return {l.field, {}};
  return {l.field, l.texts[static_cast<std::size_t>(item - 1)]};
}

void applyCommSettings(Environment& env) {
  env.line = terminal::deriveLineSettings(env.strings, env.line);
  // The open port is closed before it is opened again with the new line settings.
  env.port.close();
  env.port.open(env.line);
  env.port.carrierWatch(0);
}

void openPortAtStartUp(Environment& env) {
  // The status line is forced on for this one message, so it appears even when the user has it
  // hidden; the user's own setting is put back right after.
  const std::int16_t shown = env.settings[setting::kStatusLineShown];
  env.settings[setting::kStatusLineShown] = 1;
  env.status(kOpeningPort, ui::StatusMode::Notice);
  env.settings[setting::kStatusLineShown] = shown;

  env.line = terminal::deriveLineSettings(env.strings, env.line);
  // A reference into env.line, so a port moved here is the one opened below.
  int& port = env.line.port;
  port = portAwayFromMouse(port, terminal::mouseInterruptCheck(env.tk));
  // A moved port is written back to the entry and the radio marks; otherwise the next derivation
  // from the entry would return to the old port. A number outside 1 to 4 leaves both alone.
  if (port >= 1 && port <= 4) {
    env.strings.field(entry::kComm, kPortField) = kPorts[static_cast<std::size_t>(port - 1)];
    for (int p = 1; p <= 4; ++p) env.settings[setting::kPortMarks - 1 + p] = p == port ? ui::kRadioOn : ui::kRadioOff;
  }
  env.port.open(env.line);
  env.port.carrierWatch(0);
}

int portAwayFromMouse(int port, int mouseCheck) {
  if (mouseCheck == kMouseOnIrq4 && port != 4) return 2;
  if (mouseCheck == kMouseOnIrq3 && port != 3) return 1;
  return port;
}

// With a mouse on IRQ 4, port 3 is odd and refused, while port 4 is offered.
bool portOffered(int port, int mouseCheck) {
  const bool onIrq4 = port % 2 == 1;  // COM1 and COM3 share IRQ 4, COM2 and COM4 IRQ 3
  return !(mouseCheck == kMouseOnIrq4 && onIrq4) && !(mouseCheck == kMouseOnIrq3 && !onIrq4);
}

void offerPortsAwayFromMouse(Environment& env) {
  const int check = terminal::mouseInterruptCheck(env.tk);
  for (int p = 1; p <= 4; ++p) itemEnabled(env, kPortList, p) = portOffered(p, check) ? 1 : 0;
}

void commSettingsMenu(Environment& env) {
  ui::Toolkit& tk = env.tk;
  ui::SaveScreen(tk);
  tk.console.showCursor(false);
  showCommBar(env);
  program::SelectCommSet(tk, env.menus, env.settings, env.strings);

  for (;;) {
    const MenuChoice choice = menuBarStep(env, Bar::Comm);
    if (choice.item == -1) {
      env.pc.waitForEvent();
      continue;
    }
    ui::ShowBarMessage(tk, kCommBarTitle);
    // Only Main-Menu itself leaves: Esc never does, wherever the highlight is.
    if (choice.item == 0 && choice.menu == kMainMenuTitle && !choice.escaped) break;
    if (choice.item > 0) {
      const CommText text = commTextFor(choice.menu, choice.item);
      if (!text.text.empty()) env.strings.field(entry::kComm, text.field) = text.text;
      env.status({}, ui::StatusMode::Summary);
      storeCommMarks(env);
    }
  }

  ui::RestoreSaved(tk);
  if (barLocked(env)) program::ShowDateTime(tk);
  env.status({}, ui::StatusMode::Summary);
  applyCommSettings(env);
  storeCommMarks(env);
  program::SelectMainSet(tk, env.menus, env.settings, env.strings);
}

}  // namespace environment
