#include "internal_commands.h"

#include <array>
#include <cstdio>

#include "platform/dos/dos_names.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/file.h"
#include "platform/dos/file_replacement.h"
#include "platform/dos/find.h"

namespace platform::dos {

namespace {

constexpr std::string_view kVersionText = "KORVIDANE command processor, version 1.0";

// Rejoins the words with single blanks, so that CD can reach a directory whose name holds a blank:
// "MY" and "DIR" become "MY DIR".
std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

bool requireArgument(CommandContext& c, const std::vector<std::string>& arguments) {
  if (!arguments.empty()) return true;
  c.err.line("Required parameter missing");
  return false;
}

// The directory part of a pattern ("C:\SRC\" of "C:\SRC\*.ASM"), with its separator.
std::string directoryPart(std::string_view pattern) {
  // The colon counts as a separator, so "C:*.ASM" gives "C:" and stays relative to that drive's
  // current directory; a bare "*.ASM" gives an empty string.
  const std::size_t cut = pattern.find_last_of("\\/:");
  return cut == std::string_view::npos ? std::string() : std::string(pattern.substr(0, cut + 1));
}

// The plain files a name or pattern names, as DOS paths; empty when none.
std::vector<std::string> filesNamed(const Drives& drives, const std::string& pattern) {
  std::vector<std::string> files;
  // Search attribute 0 leaves out directories, hidden and system entries, so COPY and DEL do not
  // reach them.
  Result<DirectorySearch> search = DirectorySearch::findFirst(drives, pattern, 0);
  if (!search) return files;
  const std::string directory = directoryPart(pattern);
  do {
    files.push_back(directory + search->entry().name);
  } while (search->findNext());
  return files;
}

// A directory argument extended to "all its files", as DIR and COPY read it.
std::string asPattern(const Drives& drives, const std::string& argument) {
  if (argument.empty()) return "*.*";
  Result<ResolvedPath> resolved = drives.resolve(argument);
  if (resolved && resolved->kind == HostKind::Directory) {
    const char last = argument.back();
    // After a colon no backslash is added: "C:" becomes "C:*.*", the drive's current directory,
    // while "C:\*.*" would mean its root. "C:\SRC" becomes "C:\SRC\*.*".
    return argument + (last == '\\' || last == '/' || last == ':' ? "*.*" : "\\*.*");
  }
  return argument;
}

int changeDirectory(CommandContext& c, const std::vector<std::string>& arguments) {
  const std::string target = joined(arguments);
  const DosPath path = parseDosPath(target);
  if (target.empty() || (path.drive && !path.absolute && path.components.empty())) {
    const char drive = path.drive ? path.drive : c.drives.defaultDrive();
    if (!c.drives.isMapped(drive)) {
      c.err.line("Invalid drive");
      return 1;
    }
    c.out.line(hostNameFor(c.drives.currentPath(drive)));
    return 0;
  }
  if (!c.drives.changeDirectory(target)) {
    c.err.line("Invalid directory");
    return 1;
  }
  return 0;
}

// A directory, a pipe or a device where a file was meant.
bool accessDenied(DosError error) {
  return error == DosError::PathFileAccess || error == DosError::DeviceUnavailable;
}

// A file that cannot be read, as DOS users are told.
std::string readFailure(DosError error, const std::string& name) {
  return (accessDenied(error) ? "Access denied - " : "File not found - ") + name;
}

int type(CommandContext& c, const std::vector<std::string>& arguments) {
  if (!requireArgument(c, arguments)) return 1;
  int status = 0;
  for (const std::string& name : arguments) {
    Result<File> file = File::open(c.drives, name, File::Mode::Read);
    if (!file) {
      // A directory was always "not found"; a pipe or a device is refused.
      Result<ResolvedPath> where = c.drives.resolve(name);
      const bool directory = where && where->kind == HostKind::Directory;
      c.err.line(readFailure(directory ? DosError::FileNotFound : file.error(), name));
      status = 1;
      continue;
    }
    char buffer[8192];
    for (;;) {
      Result<std::size_t> n = file->read(buffer, sizeof buffer);
      if (!n || *n == 0) break;
      c.out.write(std::string_view(buffer, *n));
    }
  }
  return status;
}

int directory(CommandContext& c, const std::vector<std::string>& arguments) {
  const std::string pattern = asPattern(c.drives, arguments.empty() ? std::string() : arguments.front());
  const std::string folder = directoryPart(pattern);
  Result<ResolvedPath> where = c.drives.resolve(folder.empty() ? "." : folder);
  Result<DirectorySearch> search = DirectorySearch::findFirst(c.drives, pattern, attribute::kDirectory);
  if (!where || !search) {
    c.err.line(where && search.error() == DosError::NoMoreFiles ? "File not found" : "Path not found");
    return 1;
  }
  // The listing goes to the host's terminal, so it shows the host's spelling.
  c.out.line(" Directory of " + hostNameFor(where->dos));
  c.out.line("");
  int files = 0;
  std::int64_t bytes = 0;
  do {
    const DirectoryEntry& e = search->entry();
    char line[64];
    if (e.attributes & attribute::kDirectory) {
      std::snprintf(line, sizeof line, "  <DIR>");
    } else {
      std::snprintf(line, sizeof line, "%14lld", static_cast<long long>(e.size));
      ++files;
      bytes += e.size;
    }
    c.out.line(
        (e.hostName.size() < 16 ? e.hostName + std::string(16 - e.hostName.size(), ' ') : e.hostName + " ") +
        line);
  } while (search->findNext());
  char summary[64];
  std::snprintf(summary, sizeof summary, "%9d file(s) %14lld bytes", files, static_cast<long long>(bytes));
  c.out.line(summary);
  return 0;
}

int clearScreen(CommandContext& c, const std::vector<std::string>&) {
  // ANSI sequences: cursor to the top left, then erase the whole display.
  c.out.write("\x1b[H\x1b[2J");
  return 0;
}

// The target is replaced whole: a full disk leaves the old one as it was.
Status copyOne(const Drives& drives, const std::string& from, const std::string& to) {
  Result<File> source = File::open(drives, from, File::Mode::Read);
  if (!source) return source.error();
  Result<FileReplacement> target = FileReplacement::begin(drives, to);
  if (!target) return target.error();
  char buffer[8192];
  for (;;) {
    Result<std::size_t> n = source->read(buffer, sizeof buffer);
    if (!n) return n.error();
    if (*n == 0) break;
    if (Status s = target->write(std::string_view(buffer, *n)); !s) return s;
  }
  return target->commit();
}

// The source under another name: the same path, or a link to it.
bool sameFile(const Drives& drives, const std::string& a, const std::string& b) {
  Result<ResolvedPath> first = drives.resolve(a);
  Result<ResolvedPath> second = drives.resolve(b);
  // When either path does not resolve the answer is false, which leaves copyOne to report the
  // failure. Equal host paths suffice; sameHostFile catches links with different paths.
  return first && second && (first->host == second->host || sameHostFile(first->host, second->host));
}

int copy(CommandContext& c, const std::vector<std::string>& arguments) {
  if (!requireArgument(c, arguments)) return 1;
  const std::vector<std::string> sources = filesNamed(c.drives, asPattern(c.drives, arguments[0]));
  if (sources.empty()) {
    c.err.line("File not found - " + arguments[0]);
    return 1;
  }
  const std::string target = arguments.size() > 1 ? arguments[1] : std::string(".");
  Result<ResolvedPath> resolved = c.drives.resolve(target);
  const bool intoDirectory = resolved && resolved->kind == HostKind::Directory;
  if (!intoDirectory && sources.size() > 1) {
    c.err.line("Cannot copy several files into one file");
    return 1;
  }
  int copied = 0;
  for (const std::string& source : sources) {
    const std::string name = parseDosPath(source).components.back();
    const std::string to = intoDirectory ? target + (target.ends_with("\\") ? "" : "\\") + name : target;
    if (sameFile(c.drives, source, to)) {
      c.err.line("File cannot be copied onto itself");
      continue;
    }
    if (const Status s = copyOne(c.drives, source, to); !s) {
      if (s.error() == DosError::DiskFull) c.err.line("Insufficient disk space - " + to);
      else if (accessDenied(s.error()))
        c.err.line("Access denied - " + to);
      else c.err.line("File creation error - " + to);
      continue;
    }
    ++copied;
  }
  char summary[48];
  std::snprintf(summary, sizeof summary, "%9d file(s) copied", copied);
  c.out.line(summary);
  return copied == static_cast<int>(sources.size()) ? 0 : 1;
}

int erase(CommandContext& c, const std::vector<std::string>& arguments) {
  if (!requireArgument(c, arguments)) return 1;
  // A directory argument stands for the plain files in it: "DEL C:\SRC" deletes what "C:\SRC\*.*"
  // matches, with no question asked.
  const std::vector<std::string> files = filesNamed(c.drives, asPattern(c.drives, arguments[0]));
  if (files.empty()) {
    c.err.line("File not found");
    return 1;
  }
  int status = 0;
  for (const std::string& file : files) {
    if (!deleteFile(c.drives, file)) {
      c.err.line("Access denied - " + file);
      status = 1;
    }
  }
  return status;
}

int rename(CommandContext& c, const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) {
    c.err.line("Required parameter missing");
    return 1;
  }
  // The new name stays in the directory of the old one, as in DOS.
  const std::vector<std::string> newName = parseDosPath(arguments[1]).components;
  // Only the last component of the second argument counts: "REN C:\SRC\A.ASM D:\B.ASM" gives
  // "C:\SRC\B.ASM".
  if (newName.empty() || !renameFile(c.drives, arguments[0], directoryPart(arguments[0]) + newName.back())) {
    c.err.line("Duplicate file name or file not found");
    return 1;
  }
  return 0;
}

int makeDir(CommandContext& c, const std::vector<std::string>& arguments) {
  if (!requireArgument(c, arguments)) return 1;
  if (!makeDirectory(c.drives, arguments[0])) {
    c.err.line("Unable to create directory");
    return 1;
  }
  return 0;
}

int removeDir(CommandContext& c, const std::vector<std::string>& arguments) {
  if (!requireArgument(c, arguments)) return 1;
  if (!removeDirectory(c.drives, arguments[0])) {
    c.err.line("Invalid path, not directory,");
    c.err.line("or directory not empty");
    return 1;
  }
  return 0;
}

// The text as written after the one blank (or ".") that ends the name;
// blanks before a redirection or at the end of the line are not printed.
int echo(CommandContext& c, const std::vector<std::string>&) {
  std::string_view text = c.written;
  const bool dot = !text.empty() && text.front() == '.';
  // Takes off exactly one character, so three blanks before the text leave two of them to print.
  if (!text.empty() && (dot || text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // For text that is all blanks find_last_not_of returns npos, and npos + 1 wraps to 0, leaving an
  // empty text.
  text = text.substr(0, text.find_last_not_of(" \t") + 1);
  // "ECHO." prints an empty line; only an empty text without the dot gives the state message.
  c.out.line(text.empty() && !dot ? std::string("ECHO is on") : std::string(text));
  return 0;
}

int version(CommandContext& c, const std::vector<std::string>&) {
  c.out.line("");
  c.out.line(kVersionText);
  c.out.line("");
  return 0;
}

struct InternalEntry {
  std::string_view name;
  InternalCommand run;
};

// Aliases are separate entries with the same handler. A new name must go in its alphabetical
// place, or the build stops at the static_assert below.
constexpr std::array kInternalCommands = {
    InternalEntry{"CD", changeDirectory}, InternalEntry{"CHDIR", changeDirectory},
    InternalEntry{"CLS", clearScreen},    InternalEntry{"COPY", copy},
    InternalEntry{"DEL", erase},          InternalEntry{"DIR", directory},
    InternalEntry{"ECHO", echo},          InternalEntry{"ERASE", erase},
    InternalEntry{"MD", makeDir},         InternalEntry{"MKDIR", makeDir},
    InternalEntry{"RD", removeDir},       InternalEntry{"REN", rename},
    InternalEntry{"RENAME", rename},      InternalEntry{"RMDIR", removeDir},
    InternalEntry{"TYPE", type},          InternalEntry{"VER", version},
};

constexpr bool namesAscending() {
  for (std::size_t i = 1; i < kInternalCommands.size(); ++i) {
    if (!(kInternalCommands[i - 1].name < kInternalCommands[i].name)) return false;
  }
  return true;
}
static_assert(namesAscending(), "internal command names are kept in alphabetical order, each once");

}  // namespace

InternalCommand findInternalCommand(std::string_view name) {
  for (const InternalEntry& entry : kInternalCommands) {
    if (sameDosName(entry.name, name)) return entry.run;
  }
  return nullptr;
}

std::vector<std::string> separateInternalName(std::vector<std::string> words) {
  if (words.empty()) return words;
  const std::string& first = words.front();
  const std::size_t cut = first.find_first_of("\\.");
  // Splits only when the part before the mark is an internal name: "CD.." is cut at 2 into "CD"
  // and "..", while "XASM.EXE" stays whole. A mark at position 0 leaves no name to test.
  if (cut == std::string::npos || cut == 0 || !findInternalCommand(first.substr(0, cut))) return words;
  // Copied out before the resize, because `first` refers to words.front() and loses its tail
  // there.
  std::string rest = first.substr(cut);
  words.front().resize(cut);
  words.insert(words.begin() + 1, std::move(rest));
  return words;
}

}  // namespace platform::dos
