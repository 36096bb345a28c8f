// The two kinds of record the menu editor serves, as data: the CPU/MCU
// profiles (string entries 19 to 36) and the utilities of the selected
// profile (entries 1 to 18). Everything that differs between the two modes
// (fields, labels, lengths, rows, texts, which field plays which part) is
// read from here, so the editor's code has one path for both.
#pragma once

#include <array>
#include <string_view>

#include "program/table_numbers.h"
#include "profile_record.h"
#include "workflow/workflow_context.h"

namespace workflow {

// Both kinds have as many records.
inline constexpr int kEditorPositions = program::kProfileCount;
static_assert(program::kUtilityCount == kEditorPositions);
inline constexpr int kMostEditorFields = 10;

struct EditorField {
  std::string_view label;
  int length;        // the most GETFIELD accepts
  bool upperCase;    // input class "X" rather than "x"
  bool overwrite;    // editing starts in overwrite mode
  bool path;         // a directory: kept with a trailing backslash
  char pieceLetter;  // the command-line piece it fills (profiles), 0 for none
};

struct EditorMode {
  bool profiles;
  int firstEntry;  // the string entry of position 1
  int fieldCount;
  std::array<EditorField, kMostEditorFields> fields;
  int firstFieldRow;  // field i stands on row firstFieldRow + 2 (i - 1)
  int valueColumn;
  int positionRow;  // "MENU POSITION:"
  std::string_view boxTitle;
  std::string_view fullMessage;
  // The fields that play a part in the checks, the choices and the preview.
  int programPathField;  // ASSEMBLER PATH / EXECUTE PATH
  int sourcePathField;   // SOURCE FILE PATH / INITIAL PATH
  int parameterField;    // ADDITIONAL DATA / PARAMETERS
  std::string_view choiceLine1;
  std::string_view choiceLine2;

  constexpr int entryOf(int position) const { return firstEntry - 1 + position; }
  constexpr int rowOf(int field) const { return firstFieldRow + 2 * (field - 1); }
  constexpr const EditorField& field(int i) const { return fields[static_cast<std::size_t>(i - 1)]; }
};

inline constexpr EditorMode kProfileMode{
    true,
    profileEntry(1),
    10,
    {{{"MENU TITLE:", 12, false, true, false, 0},
      {"ASSEMBLER PATH:", 44, true, false, true, 0},
      {"ASSEMBLER PROGRAM:", 12, true, false, false, 'A'},
      {"SOURCE FILE PATH:", 44, true, false, true, 'B'},
      {"LIST SWITCH:", 12, false, false, false, 'C'},
      {"CYCLE COUNT SW:", 12, false, false, false, 'D'},
      {"CROSSREF TABLE SW:", 12, false, false, false, 'E'},
      {"SYMBOL TABLE SW:", 12, false, false, false, 'F'},
      {"ADDITIONAL DATA:", 44, false, false, false, 'G'},
      {"COMMAND LINE ORDER:", 7, true, true, false, 0}}},
    4,
    35,
    2,
    "  Edit CPU/MCU Menu  ",
    "CPU/MCU Menu Full!",
    profile::kAssemblerPath,
    profile::kSourcePath,
    profile::kAdditionalData,
    "Select SOURCE PATH or",
    "ASSEMBLER PROGRAM FILE...",
};

inline constexpr EditorMode kUtilityMode{
    false,
    program::entry::kFirstUtility,
    6,
    {{{"MENU TITLE:", 24, false, true, false, 0},
      {"INITIAL PATH:", 52, true, false, true, 0},
      {"EXECUTE PATH:", 52, true, false, true, 0},
      {"RUN PROGRAM:", 8, true, false, false, 0},
      {"EXTENSION:", 3, true, false, false, 0},
      {"PARAMETERS:", 52, false, false, false, 0}}},
    7,
    27,
    5,
    " Edit Utilities Menu ",
    "Utility Menu Full!",
    utility::kExecutePath,
    utility::kInitialPath,
    utility::kParameters,
    "Select INITIAL PATH or",
    "PROGRAM FILE NAME...",
};

static_assert(kProfileMode.rowOf(kProfileMode.fieldCount) == 22, "profile fields fill rows 4 to 22");
static_assert(kUtilityMode.rowOf(kUtilityMode.fieldCount) == 17, "utility fields fill rows 7 to 17");
static_assert(kProfileMode.valueColumn + 44 <= 80 && kUtilityMode.valueColumn + 52 <= 80,
              "the longest values end inside the record box");

}  // namespace workflow
