/*
 * Finds the host executable for a command word and turns argument words into host paths.
 * findProgram decides by the shape of the word: a leading slash is a host path, a drive or
 * backslash is a DOS path looked up in its one directory, and a plain name goes through the
 * current directory and then the given PATH. The lookups in a directory meet in
 * programInHostDirectory, which tries the names from candidateNames in order. A program not found
 * gives nullopt, while hostArgument falls back to the word as typed.
 */
#include "platform/dos/program_search.h"

#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>

#include "platform/dos/dos_path.h"

namespace platform::dos {

namespace {

constexpr std::array<std::string_view, 3> kProgramExtensions = {"EXE", "COM", "BAT"};

bool isExecutableFile(const std::string& hostPath) {
  return hostKind(hostPath) == HostKind::File && ::access(hostPath.c_str(), X_OK) == 0;
}

// The name itself, and its stem when it carries a DOS program extension.
std::vector<std::string> candidateNames(std::string_view name) {
  std::vector<std::string> names{std::string(name)};
  const std::size_t dot = name.rfind('.');
  // "XASM.EXE" gives "XASM.EXE" and then "XASM", so a program of the full name wins over the stem.
  // ".EXE" gives only itself, as its stem would be empty.
  if (dot != std::string_view::npos && dot > 0) {
    for (std::string_view extension : kProgramExtensions) {
      if (sameDosName(name.substr(dot + 1), extension)) names.emplace_back(name.substr(0, dot));
    }
  }
  return names;
}

}  // namespace

bool looksLikeDosPath(std::string_view word) {
  const bool drive = word.size() >= 2 && word[1] == ':' && std::isalpha(static_cast<unsigned char>(word[0]));
  return drive || word.find('\\') != std::string_view::npos;
}

std::optional<std::string> programInHostDirectory(const std::string& hostDirectory, std::string_view name) {
  for (const std::string& candidate : candidateNames(name)) {
    if (const auto found = findHostName(hostDirectory, candidate)) {
      const std::string path = (hostDirectory == "/" ? "" : hostDirectory) + "/" + *found;
      // A match that is a directory or not executable does not end the search; the next candidate
      // is tried.
      if (isExecutableFile(path)) return path;
    }
  }
  return std::nullopt;
}

std::vector<std::string> hostPathDirectories(std::string_view pathVariable) {
  std::vector<std::string> directories;
  std::size_t start = 0;
  while (start <= pathVariable.size()) {
    std::size_t end = pathVariable.find(':', start);
    if (end == std::string_view::npos) end = pathVariable.size();
    // "/usr/bin::/bin" gives two directories: the empty piece between the colons has end == start
    // and is skipped.
    if (end > start) directories.emplace_back(pathVariable.substr(start, end - start));
    start = end + 1;
  }
  return directories;
}

std::string hostPathVariable() {
  const char* value = std::getenv("PATH");
  return value ? value : "";
}

std::optional<std::string> programOnHostPath(std::string_view name) {
  for (const std::string& directory : hostPathDirectories(hostPathVariable())) {
    if (auto found = programInHostDirectory(directory, name)) return found;
  }
  return std::nullopt;
}

std::optional<std::string> findProgram(const Drives& drives, std::string_view word, std::string_view pathVariable) {
  if (word.empty()) return std::nullopt;
  if (word.front() == '/') {
    // A host path given as such (a profile may name one).
    const std::string path(word);
    return isExecutableFile(path) ? std::optional<std::string>(path) : std::nullopt;
  }
  if (looksLikeDosPath(word)) {
    // looksLikeDosPath guarantees a colon or a backslash, so cut is valid: "C:XASM" splits into
    // "C:" and "XASM".
    const std::size_t cut = word.find_last_of("\\:");
    const std::string_view name = word.substr(cut + 1);
    Result<ResolvedPath> directory = drives.resolve(word.substr(0, cut + 1));
    if (!directory || directory->kind != HostKind::Directory || name.empty()) return std::nullopt;
    return programInHostDirectory(directory->host, name);
  }
  // A word with a slash further in is neither a DOS path nor a plain name, so it finds nothing.
  if (word.find('/') != std::string_view::npos) return std::nullopt;
  if (auto here = programInHostDirectory(drives.hostCurrentDirectory(), word)) return here;
  for (const std::string& directory : hostPathDirectories(pathVariable)) {
    if (auto found = programInHostDirectory(directory, word)) return found;
  }
  return std::nullopt;
}

std::string hostArgument(const Drives& drives, const std::string& word) {
  if (looksLikeDosPath(word)) {
    Result<ResolvedPath> resolved = drives.resolve(word);
    return resolved ? resolved->host : word;
  }
  if (word.empty() || word.front() == '-' || word.front() == '/' || hasWildcards(word) ||
      word.find('/') != std::string::npos || word == "." || word == "..") {
    return word;
  }
  const auto found = findHostName(drives.hostCurrentDirectory(), word);
  return found ? *found : word;
}

}  // namespace platform::dos
