// Which host program a DOS command word names, and how its argument words
// become host paths.
//
// A program named with the extension EXE, COM or BAT that does not exist
// as such is the host executable of the same stem (XASM.EXE runs xasm);
// names are matched without regard to case. A word with a drive or a
// backslash is a DOS path; any other name is looked for in the current
// directory first and then in the directories of the host PATH. Only
// regular files the user may execute are programs.
//
// Arguments: a word with a drive or a backslash becomes the host path it
// resolves to; a plain name that matches an entry of the current directory
// (whatever its case) becomes that entry's host name; options ("-L", "/L"),
// wildcards and everything else pass unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/drives.h"

namespace platform::dos {

// The executable `name` stands for in one host directory.
std::optional<std::string> programInHostDirectory(const std::string& hostDirectory, std::string_view name);

// The host directories of a host PATH value, in order (empty entries dropped).
std::vector<std::string> hostPathDirectories(std::string_view pathVariable);

// The host PATH of this process, as findProgram takes it.
std::string hostPathVariable();

// The executable `name` stands for in one of the directories of the host
// PATH (the file lookup's PATH search).
std::optional<std::string> programOnHostPath(std::string_view name);

// The host executable of a command word, searching the current directory
// and then `pathVariable` (a host PATH value).
std::optional<std::string> findProgram(const Drives& drives, std::string_view word, std::string_view pathVariable);

std::string hostArgument(const Drives& drives, const std::string& word);

// True for "X:..." or a word holding a backslash.
bool looksLikeDosPath(std::string_view word);

}  // namespace platform::dos
