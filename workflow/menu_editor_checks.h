// The checks a record passes before the editor lets it go (Enter after the
// last field, Esc, PgUp, PgDn), with their messages.
//
// In order: a record with fields 1 to 6 empty passes; a profile's filled
// piece (fields 3 to 9) needs its letter in COMMAND LINE ORDER, which is
// warned about once per record; the record's directories must exist; a
// utility's PARAMETERS must hold only valid designators (the bad word is
// marked under the field); the program must be found. A missing directory
// or program is named in a message box, after which the file or path
// choice opens in the form that mends it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menu_editor_state.h"

namespace workflow {

inline constexpr int kMarkWidth = 52;  // the invalid-parameter mark under PARAMETERS

// 0 when the record passes; otherwise the field editing goes on at, after
// the messages (and the choice) have been shown.
int checkRecord(MenuEditor& editor);

// The message texts.
std::vector<std::string> orderWarningLines(char letter);
std::vector<std::string> missingPathLines(std::string_view path);
std::vector<std::string> missingProgramLines(std::string_view program);
std::string invalidParameterText(std::string_view word);

}  // namespace workflow
