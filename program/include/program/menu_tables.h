// The three menu sets as data: the main bar, the communication-settings bar
// and the screen-colours bar.
//
// Each set is its bar text, one row per menu (item count and width) and all
// its items in table order (text, hot position, enabled flag, state). The
// state column fixes each item's kind; the states kept in the settings table
// replace it when a set is loaded. Those stored states are numbered through
// the set in table order, separators and placeholders included, for menus 1
// to 7, from the set's state base + 1: main 1-84, communication 85-121,
// colours 122-145. The static asserts below hold the tables to these rules.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "program/menu_commands.h"
#include "program/table_numbers.h"
#include "ui/menu_arrays.h"

namespace program {

// The rows below name the toolkit's item states, set numbers and separator
// text as the menu arrays define them.
using ui::kCheckOff;
using ui::kCheckOn;
using ui::kColourSet;
using ui::kCommand;
using ui::kCommSet;
using ui::kMainSet;
using ui::kRadioOff;
using ui::kRadioOn;
using ui::kSeparatorText;

struct MenuRow {
  int itemCount;
  int width;
};

struct MenuItemRow {
  std::string_view text;
  int hot = 0;  // 1-based letter within the stripped text; 0 = none
  int enabled = 0;
  int state = kCommand;
  Command command = Command::None;
};

struct MenuSetTable {
  int set;                   // kMainSet, kCommSet, kColourSet
  int stateBase;             // settings number of the first item, less 1
  std::string_view barText;  // the titles, each after a blank
  int barLength;             // the bar text is padded with blanks to this
  std::span<const MenuRow> menus;
  std::span<const MenuItemRow> items;
};

// Menus whose item states the settings table keeps (the main set's eighth
// menu, Help, keeps none).
inline constexpr int kStoredMenus = 7;
inline constexpr int kMainStateBase = 0;
inline constexpr int kCommStateBase = setting::kCommBase;
inline constexpr int kColourStateBase = setting::kColourBase;

// Slots 3 to 20 of Utilities (menu 3) and CPU/MCU (menu 7) show the titles
// of the 18 utility and 18 CPU/MCU entries of the string table.
inline constexpr int kUtilitiesMenu = menu::kUtilities;
inline constexpr int kCpuMenu = menu::kCpuMcu;
inline constexpr int kFirstDynamicItem = 3;
inline constexpr int kDynamicSlots = 18;
inline constexpr int kDynamicTitleLength = 24;

namespace menu_table_detail {

template <std::size_t N>
constexpr std::array<MenuItemRow, N> repeated(MenuItemRow row) {
  std::array<MenuItemRow, N> rows{};
  rows.fill(row);
  return rows;
}

template <std::size_t... N>
constexpr auto joined(const std::array<MenuItemRow, N>&... parts) {
  std::array<MenuItemRow, (N + ...)> rows{};
  std::size_t k = 0;
  ((std::copy(parts.begin(), parts.end(), rows.begin() + static_cast<std::ptrdiff_t>(k)), k += N), ...);
  return rows;
}

}  // namespace menu_table_detail

// ---------------------------------------------------------------- main set

inline constexpr std::array<MenuRow, 8> kMainMenus = {{
    {12, 35},  // File
    {6, 31},   // Edit
    {20, 26},  // Utilities
    {9, 26},   // Terminal
    {9, 32},   // Opts
    {8, 23},   // Paths
    {20, 17},  // CPU/MCU
    {3, 18},   // Help
}};

inline constexpr auto kMainItems = menu_table_detail::joined(
    std::array<MenuItemRow, 12>{{
        {"Create New Source File...", 8, 1, kCommand, Command::CreateSource},
        {"Select Existing Source File(s)...", 1, 1, kCommand, Command::SelectSources},
        {"Assemble Current Source File(s)", 1, 1, kCommand, Command::Assemble},
        {"~", 0, 0, kCommand},
        {"Upload Current Output File", 1, 1, kCommand, Command::UploadCurrent},
        {"Upload Other File...", 8, 1, kCommand, Command::UploadOther},
        {"Capture Text File...", 1, 1, kCommand, Command::Capture},
        {"File Upload Options...", 1, 1, kCommand, Command::UploadOptions},
        {"~", 0, 0, kCommand},
        {"DOS Prompt", 1, 1, kCommand, Command::DosPrompt},
        {"~", 0, 0, kCommand},
        {"Exit", 2, 1, kCommand, Command::Exit},
    }},
    std::array<MenuItemRow, 6>{{
        {"Create/Edit Text File", 13, 1, kCommand, Command::EditTextFile},
        {"View/Edit Current Source File", 19, 1, kCommand, Command::EditSource},
        {"View/Edit Current List File", 19, 1, kCommand, Command::EditList},
        {"View/Edit Current Output File", 19, 1, kCommand, Command::EditOutput},
        {"View/Edit Current Capture File", 19, 1, kCommand, Command::EditCapture},
        {"Select New Editor...", 12, 1, kCommand, Command::SelectEditor},
    }},
    std::array<MenuItemRow, 2>{{
        {"Edit Utilities...", 1, 1, kCommand, Command::EditUtilities},
        {"~", 0, 0, kCommand},
    }},
    menu_table_detail::repeated<kDynamicSlots>(
        {"........................", 0, 0, kCommand, Command::RunUtility}),
    std::array<MenuItemRow, 9>{{
        {"Set Comm Parameters...", 1, 1, kCommand, Command::CommParameters},
        {"~", 0, 0, kCommand},
        {"Local Echo (Half Duplex)", 7, 1, kCheckOn, Command::LocalEcho},
        {"Strip Linefeeds", 7, 1, kCheckOn, Command::StripLinefeeds},
        {"Strip Control Characters", 7, 1, kCheckOn, Command::StripControlCharacters},
        {"Strip High Bit", 7, 1, kCheckOn, Command::StripHighBit},
        {"Add Linefeeds...", 1, 1, kCheckOff, Command::AddLinefeeds},
        {"Unlock Menu Bar", 1, 1, kCheckOff, Command::UnlockMenuBar},
        {"Display Status Line", 1, 1, kCheckOff, Command::DisplayStatusLine},
    }},
    std::array<MenuItemRow, 9>{{
        {"Enable Output Listing", 15, 1, kCheckOn, Command::OutputListing},
        {"Enable Cycle Count", 1, 1, kCheckOn, Command::CycleCount},
        {"Enable Cross Reference Table", 14, 1, kCheckOn, Command::CrossReference},
        {"Enable Symbol Table", 15, 1, kCheckOn, Command::SymbolTable},
        {"Convert List File To Upper Case", 1, 1, kCheckOn, Command::UpperCaseList},
        {"Output List File To Screen", 1, 1, kCheckOn, Command::ListToScreen},
        {"Auto Upload After Assembly", 6, 1, kCheckOn, Command::AutoUpload},
        {"Screen Attributes...", 8, 1, kCommand, Command::ScreenAttributes},
        {"Save Configuration", 1, 1, kCommand, Command::SaveConfiguration},
    }},
    std::array<MenuItemRow, 8>{{
        {"Assembler Path...", 1, 1, kCommand, Command::AssemblerPath},
        {"Source File Path...", 1, 1, kCommand, Command::SourcePath},
        {"Upload Other Path...", 8, 1, kCommand, Command::UploadPath},
        {"Capture File Path...", 1, 1, kCommand, Command::CapturePath},
        {"~", 0, 0, kCommand},
        {"Refresh Tree", 1, 1, kCommand, Command::RefreshTree},
        {"Source File Filter...", 8, 1, kCommand, Command::SourceFilter},
        {"Upload File Filter...", 1, 1, kCommand, Command::UploadFilter},
    }},
    std::array<MenuItemRow, 2>{{
        {"Edit CPU/MCU...", 1, 1, kCommand, Command::EditProfiles},
        {"~", 0, 0, kCommand},
    }},
    menu_table_detail::repeated<kDynamicSlots>({"...............", 0, 0, kRadioOff, Command::SelectProfile}),
    std::array<MenuItemRow, 3>{{
        {"Help Index...", 1, 1, kCommand, Command::HelpIndex},
        {"What's New V1.3", 1, 1, kCommand, Command::WhatsNew},
        {"About Korvidane", 1, 1, kCommand, Command::About},
    }});

// ------------------------------------------------------- communication set

inline constexpr std::array<MenuRow, 7> kCommMenus = {{
    {4, 6},    // Port
    {19, 10},  // Baud
    {4, 4},    // Data
    {3, 6},    // Parity
    {3, 4},    // Stop
    {4, 11},   // Handshaking
    {0, 6},    // Main-Menu
}};

// clang-format off
inline constexpr std::array<MenuItemRow, 37> kCommItems = {{
    {"COM1", 4, 1, kRadioOn},
    {"COM2", 4, 1, kRadioOff},
    {"COM3", 4, 1, kRadioOff},
    {"COM4", 4, 1, kRadioOff},

    {" A     50", 1, 1, kRadioOff},
    {" B     75", 1, 1, kRadioOff},
    {" C    110", 1, 1, kRadioOff},
    {" D  134.5", 1, 1, kRadioOff},
    {" E    150", 1, 1, kRadioOff},
    {" F    200", 1, 1, kRadioOff},
    {" G    300", 1, 1, kRadioOff},
    {" H    600", 1, 1, kRadioOff},
    {" I   1200", 1, 1, kRadioOff},
    {" J   1800", 1, 1, kRadioOff},
    {" K   2000", 1, 1, kRadioOff},
    {" L   2400", 1, 1, kRadioOff},
    {" M   3600", 1, 1, kRadioOff},
    {" N   4800", 1, 1, kRadioOff},
    {" O   9600", 1, 1, kRadioOn},
    {" P  19200", 1, 1, kRadioOff},
    {" Q  38400", 1, 1, kRadioOff},
    {" R  57600", 1, 1, kRadioOff},
    {" S 115200", 1, 1, kRadioOff},

    {"5", 1, 1, kRadioOff},
    {"6", 1, 1, kRadioOff},
    {"7", 1, 1, kRadioOff},
    {"8", 1, 1, kRadioOn},

    {"None", 1, 1, kRadioOn},
    {"Odd", 1, 1, kRadioOff},
    {"Even", 1, 1, kRadioOff},

    {"1", 1, 1, kRadioOn},
    {"1.5", 3, 1, kRadioOff},
    {"2", 1, 1, kRadioOff},

    {"NONE", 1, 1, kRadioOff},
    {"XON/XOFF", 1, 1, kRadioOn},
    {"CTS/DTR", 1, 1, kRadioOff},
    {"BOTH", 1, 1, kRadioOff},
}};
// clang-format on

// -------------------------------------------------------------- colour set

inline constexpr std::array<MenuRow, 3> kColourMenus = {{
    {16, 12},  // Foreground
    {8, 12},   // Background
    {0, 6},    // Main-Menu
}};

// clang-format off
inline constexpr std::array<MenuItemRow, 24> kColourItems = {{
    {"A Black", 1, 1, kRadioOff},
    {"B Blue", 1, 1, kRadioOff},
    {"C Green", 1, 1, kRadioOff},
    {"D Cyan", 1, 1, kRadioOff},
    {"E Red", 1, 1, kRadioOff},
    {"F Magenta", 1, 1, kRadioOff},
    {"G Brown", 1, 1, kRadioOff},
    {"H White", 1, 1, kRadioOff},
    {"I Gray", 1, 1, kRadioOff},
    {"J Lt Blue", 1, 1, kRadioOff},
    {"K Lt Green", 1, 1, kRadioOff},
    {"L Lt Cyan", 1, 1, kRadioOff},
    {"M Lt Red", 1, 1, kRadioOff},
    {"N Lt Magenta", 1, 1, kRadioOff},
    {"O Yellow", 1, 1, kRadioOff},
    {"P Br White", 1, 1, kRadioOn},

    {"A Black", 1, 1, kRadioOff},
    {"B Blue", 1, 1, kRadioOn},
    {"C Green", 1, 1, kRadioOff},
    {"D Cyan", 1, 1, kRadioOff},
    {"E Red", 1, 1, kRadioOff},
    {"F Magenta", 1, 1, kRadioOff},
    {"G Brown", 1, 1, kRadioOff},
    {"H White", 1, 1, kRadioOff},
}};
// clang-format on

// -------------------------------------------------------------------- sets

inline constexpr MenuSetTable kMainSetTable{
    kMainSet, kMainStateBase, "   File  Edit  Utilities  Terminal  Opts  Paths  CPU/MCU  Help",
    80,       kMainMenus,     kMainItems};
inline constexpr MenuSetTable kCommSetTable{
    kCommSet, kCommStateBase, "  Port  Baud  Data  Parity  Stop  Handshaking  Main-Menu",
    80,       kCommMenus,     kCommItems};
inline constexpr MenuSetTable kColourSetTable{
    kColourSet, kColourStateBase, "   Foreground  Background  Main-Menu", 57, kColourMenus, kColourItems};

inline constexpr std::array<const MenuSetTable*, 3> kMenuSetTables = {&kMainSetTable, &kCommSetTable,
                                                                      &kColourSetTable};

// The set whose state base is `base`; nullptr for any other number.
const MenuSetTable* menuSetForBase(int base);
// The bar text padded with blanks to the set's length.
std::string paddedBarText(const MenuSetTable& table);
// The settings number that keeps the state of item j of menu m, 0 for an
// item whose state is not kept.
constexpr int stateSetting(const MenuSetTable& table, int m, int j) {
  const int menus = static_cast<int>(table.menus.size());
  if (m < 1 || m > menus || m > kStoredMenus) return 0;
  const int count = table.menus[static_cast<std::size_t>(m - 1)].itemCount;
  if (j < 1 || j > count) return 0;
  int before = 0;
  for (int k = 1; k < m; ++k) before += table.menus[static_cast<std::size_t>(k - 1)].itemCount;
  return table.stateBase + before + j;
}

// Where an item stands: menu and item numbers, both from 1; {0, 0} for none.
struct ItemPlace {
  int menu = 0;
  int item = 0;
  friend constexpr bool operator==(ItemPlace, ItemPlace) = default;
};

// The first item of the set that runs `command`.
constexpr ItemPlace placeOf(const MenuSetTable& t, Command command) {
  std::size_t k = 0;
  for (std::size_t m = 0; m < t.menus.size(); ++m) {
    for (int j = 1; j <= t.menus[m].itemCount; ++j, ++k) {
      if (t.items[k].command == command) return {static_cast<int>(m) + 1, j};
    }
  }
  return {};
}
// The main set's item that runs `command` (the first slot for a shared one).
constexpr ItemPlace mainItem(Command command) { return placeOf(kMainSetTable, command); }

// ------------------------------------------------------------ table checks

namespace menu_table_detail {

constexpr int totalItems(const MenuSetTable& t) {
  int n = 0;
  for (const MenuRow& m : t.menus) n += m.itemCount;
  return n;
}

constexpr int storedItems(const MenuSetTable& t) {
  int n = 0;
  for (std::size_t m = 0; m < t.menus.size() && m < kStoredMenus; ++m) n += t.menus[m].itemCount;
  return n;
}

constexpr std::string_view stripped(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

constexpr bool isSeparator(const MenuItemRow& row) { return row.text == kSeparatorText; }

// Each menu: at most 30 items; separators never first, last or doubled and
// without hot letter or state; every hot position inside its text.
constexpr bool wellFormed(const MenuSetTable& t) {
  if (t.menus.size() > ui::MenuArrays::kMenus) return false;
  std::size_t k = 0;
  for (const MenuRow& m : t.menus) {
    if (m.itemCount < 0 || m.itemCount > ui::MenuArrays::kItems || m.width < 1) return false;
    for (int j = 1; j <= m.itemCount; ++j, ++k) {
      const MenuItemRow& row = t.items[k];
      if (row.hot < 0 || row.hot > static_cast<int>(stripped(row.text).size())) return false;
      if (!isSeparator(row)) continue;
      if (j == 1 || j == m.itemCount || isSeparator(t.items[k - 1])) return false;
      if (row.hot != 0 || row.state != kCommand) return false;
    }
  }
  return true;
}

// Every command of the main bar has one item, except the slots that share
// theirs; separators and the other sets' items run none.
constexpr bool commandsOnce(const MenuSetTable& t) {
  std::array<int, kCommandCount> uses{};
  for (const MenuItemRow& row : t.items) {
    if (isSeparator(row) && row.command != Command::None) return false;
    ++uses[static_cast<std::size_t>(row.command)];
  }
  for (int c = 1; c < kCommandCount; ++c) {
    const auto command = static_cast<Command>(c);
    const int wanted =
        command == Command::RunUtility || command == Command::SelectProfile ? kDynamicSlots : 1;
    if (uses[static_cast<std::size_t>(c)] != wanted) return false;
  }
  return true;
}

constexpr bool noCommands(const MenuSetTable& t) {
  return std::all_of(t.items.begin(), t.items.end(),
                     [](const MenuItemRow& row) { return row.command == Command::None; });
}

}  // namespace menu_table_detail

static_assert(menu_table_detail::commandsOnce(kMainSetTable));
static_assert(menu_table_detail::noCommands(kCommSetTable) && menu_table_detail::noCommands(kColourSetTable));
static_assert(mainItem(Command::RunUtility) == ItemPlace{kUtilitiesMenu, kFirstDynamicItem});
static_assert(mainItem(Command::SelectProfile) == ItemPlace{kCpuMenu, kFirstDynamicItem});
static_assert(menu_table_detail::totalItems(kMainSetTable) == static_cast<int>(kMainItems.size()));
static_assert(menu_table_detail::totalItems(kCommSetTable) == static_cast<int>(kCommItems.size()));
static_assert(menu_table_detail::totalItems(kColourSetTable) == static_cast<int>(kColourItems.size()));
// The stored states fill settings 1-84, 85-121 and 122-145 without a gap.
static_assert(kMainStateBase + menu_table_detail::storedItems(kMainSetTable) == 84);
static_assert(kCommStateBase == 84 && kCommStateBase + menu_table_detail::storedItems(kCommSetTable) == 121);
static_assert(kColourStateBase == 121 &&
              kColourStateBase + menu_table_detail::storedItems(kColourSetTable) == 145);
static_assert(kMainMenus.size() == 8 && kCommMenus.size() == 7 && kColourMenus.size() == 3);
static_assert(menu_table_detail::wellFormed(kMainSetTable));
static_assert(menu_table_detail::wellFormed(kCommSetTable));
static_assert(menu_table_detail::wellFormed(kColourSetTable));
static_assert(kMainMenus[kUtilitiesMenu - 1].itemCount == kFirstDynamicItem - 1 + kDynamicSlots);
static_assert(kMainMenus[kCpuMenu - 1].itemCount == kFirstDynamicItem - 1 + kDynamicSlots);

}  // namespace program
