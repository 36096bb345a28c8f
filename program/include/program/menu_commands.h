// The commands of the main bar, by name.
//
// Every item of the main set's table carries its command, so the program
// finds an item by what it does, not by where it stands: the dispatcher
// runs a choice by its command and the enabling rules reach items by it.
// Positions stay only where stored state is numbered by them (the settings
// table, the COMM and colour lists). The Utilities and CPU/MCU slots share
// one command each, told apart by their slot.
#pragma once

#include <cstdint>

#include "ui/menu_arrays.h"

namespace program {

enum class Command : std::uint8_t {
  None,  // separators, and the items of the COMM and colour sets
  // File
  CreateSource,
  SelectSources,
  Assemble,
  UploadCurrent,
  UploadOther,
  Capture,
  UploadOptions,
  DosPrompt,
  Exit,
  // Edit
  EditTextFile,
  EditSource,
  EditList,
  EditOutput,
  EditCapture,
  SelectEditor,
  // Utilities
  EditUtilities,
  RunUtility,
  // Terminal
  CommParameters,
  LocalEcho,
  StripLinefeeds,
  StripControlCharacters,
  StripHighBit,
  AddLinefeeds,
  UnlockMenuBar,
  DisplayStatusLine,
  // Opts
  OutputListing,
  CycleCount,
  CrossReference,
  SymbolTable,
  UpperCaseList,
  ListToScreen,
  AutoUpload,
  ScreenAttributes,
  SaveConfiguration,
  // Paths
  AssemblerPath,
  SourcePath,
  UploadPath,
  CapturePath,
  RefreshTree,
  SourceFilter,
  UploadFilter,
  // CPU/MCU
  EditProfiles,
  SelectProfile,
  // Help
  HelpIndex,
  WhatsNew,
  About,
};

inline constexpr int kCommandCount = static_cast<int>(Command::About) + 1;

// The menu arrays keep a command as the number the toolkit stores.
constexpr int commandNumber(Command command) { return static_cast<int>(command); }
// The command of item j of menu m in the loaded arrays; None outside them.
inline Command commandOf(const ui::MenuArrays& menus, int m, int j) {
  return static_cast<Command>(menus.commandOf(m, j));
}

}  // namespace program
