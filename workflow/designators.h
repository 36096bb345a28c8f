// Field designators: words beginning with "%" in a utility's PARAMETERS or
// a profile's ADDITIONAL DATA. Matched in upper case, and the whole word is
// upper-cased.
//
//   %S  %L  %O       the source names, the list name, the object name
//   %S.ext ...       the first of them with a new extension (%S. the bare stem)
//   %\S %\L %\O      the same behind the source directory (only the first
//                    source name gets it)
//   %F  %F.ext       a file the user picks (among *.ext)
//   %F-  %F=         ... cut at its extension / made the current source
//   %P               a text the user types in the parameter box
//   %W               pause after the commands
//   %G               no program: the environment starts the current output
//                    file's program on the board (board_go.h) itself
//   %LM  %NM         this run in lite / normal mode
//   %%x              a literal %x
//
// A profile may use only %O, %L, %O., %L. and %LM, %NM, %W (and %%); its
// other designators vanish without a message.
//
// The stem of a name is its text up to the first "."; a name without a "."
// is all stem, so "%S.LST" of PROG gives PROG.LST. A picked path is cut at
// the first "." of its file name, so a dotted directory stays whole.
#pragma once

#include <string>
#include <string_view>

#include "workflow/workflow_context.h"

namespace workflow {

inline constexpr std::string_view kParameterLabel = "  Parameter   ";

// A utility entry whose PARAMETERS hold the word %G is the environment's
// own: nothing runs, the port stays open, the go command is sent.
bool startsProgramOnBoard(std::string_view parameters);

// Replaces `word` in place by what it stands for; false for an undefined
// designator (the word is then left as it was upper-cased).
bool expandDesignator(WorkflowContext& context, std::string& word, int record);

// The name up to, not including, its first "."; the whole name without one.
std::string stemOf(std::string_view name);

// A picked path cut at the first "." of its last component.
std::string withoutExtension(std::string_view path);

}  // namespace workflow
