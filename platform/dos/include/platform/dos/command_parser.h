// A command line taken apart: pipe stages, their words and redirections.
//
// Words are separated by blanks or tabs; double quotes group a word with
// blanks or operator characters in it and are removed; every other
// character, ";", "&", "$", "'" and "(" included, is an ordinary character,
// because nothing here is ever given to a shell. Outside quotes, "|" ends a
// stage, "<" names the stage's input and ">" or ">>" its output, with or
// without blanks around them ("DIR>LIST.TXT"). Each stage also keeps its
// text as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

struct CommandStage {
  std::vector<std::string> words;
  std::string input;   // "<" file, empty when none
  std::string output;  // ">" or ">>" file, empty when none
  bool append = false;
  // The stage as written, quotes and blanks kept, its redirections taken
  // out (what ECHO prints, after its name).
  std::string written;
  friend bool operator==(const CommandStage&, const CommandStage&) = default;
};

// Nothing for a syntax error: a redirection without a file, or an empty
// stage beside a "|". An empty line gives no stages.
std::optional<std::vector<CommandStage>> parseCommandLine(std::string_view line);

}  // namespace platform::dos
