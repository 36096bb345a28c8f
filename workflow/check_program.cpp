/*
 * Decides whether a program named in a profile or utility can be started. Names without an
 * extension are compared with a fixed list of command processor commands; everything else needs a
 * BAT, COM or EXE extension and must be found as a file. No program is started and no message is
 * composed here.
 */
#include "check_program.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "files/file_lookup.h"
#include "files/split_path.h"

namespace workflow {

namespace {

// Each name stands between slashes, so a search for "/cd/" matches a whole name only: "di" is
// looked for as "/di/" and not found inside "dir".
constexpr std::string_view kInternalCommands =
    "/break/call/chcp/chdir/cd/cls/copy/ctty/date/del/erase/dir/exit/for/mkdir/md/path"
    "/prompt/rename/ren/rmdir/rd/set/time/type/ver/verify/vol/";

constexpr std::array<std::string_view, 3> kProgramExtensions = {"BAT", "COM", "EXE"};

// An empty directory stays empty, because checkProgram reads that as "not given". "C:\TOOLS"
// becomes "C:\TOOLS\", ready for a file name.
std::string withBackslash(std::string directory) {
  if (!directory.empty() && directory.back() != '\\') directory += '\\';
  return directory;
}

}  // namespace

bool isInternalCommand(std::string_view program) {
  const files::PathParts parts = files::splitPath(program);
  if (!parts.extension.empty()) return false;
  std::string name;
  for (unsigned char c : parts.name)
    if (c != ' ') name += static_cast<char>(std::tolower(c));
  if (name.empty()) return false;
  return kInternalCommands.find("/" + name + "/") != std::string_view::npos;
}

bool checkProgram(files::FileContext& context, std::string firstDirectory, std::string secondDirectory,
                  std::string_view program) {
  // Has to come first: internal commands have no extension and would fail the next test.
  if (isInternalCommand(program)) return true;
  // The extension itself must be a program's, whatever its case.
  const std::size_t dot = program.rfind('.');
  // Without a dot the extension is empty and matches nothing, so "TASM" is refused while
  // "tasm.exe" gives "EXE" and goes on.
  std::string extension(dot == std::string_view::npos ? std::string_view() : program.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::toupper(c); });
  if (std::find(kProgramExtensions.begin(), kProgramExtensions.end(), extension) == kProgramExtensions.end())
    return false;
  firstDirectory = withBackslash(std::move(firstDirectory));
  secondDirectory = withBackslash(std::move(secondDirectory));
  const std::string name(program);
  // The answer is final here: a miss in the first directory does not fall back to the second one
  // or the PATH.
  if (!firstDirectory.empty())
    return files::lookUpFile(context, files::ScanKind::Files, firstDirectory + name);
  return (!secondDirectory.empty() &&
          files::lookUpFile(context, files::ScanKind::Files, secondDirectory + name)) ||
         files::lookUpFile(context, files::ScanKind::Files, name);
}

}  // namespace workflow
