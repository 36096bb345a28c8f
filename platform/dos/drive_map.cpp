#include "platform/dos/drive_map.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/dos/file.h"
#include "platform/dos/host_names.h"

namespace platform::dos {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view withoutComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A semicolon starts a comment only at the start of the line or after white space: "D: =
    // /data;old" keeps its whole value, while "D: = /data ;old" loses the tail.
    if (line[i] == ';' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return line.substr(0, i);
  }
  return line;
}

// With userHome /home/u and home /games, "~/dos/" becomes /home/u/dos, "save" becomes /games/save
// and "/mnt" stays as it is.
std::string hostDirectory(std::string_view value, const std::string& home, const std::string& userHome) {
  std::string dir(value);
  if (dir == "~" || dir.starts_with("~/")) dir = userHome + dir.substr(1);
  else if (!dir.starts_with("/")) dir = home + "/" + dir;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace

const std::string& DriveMap::drive(char letter) const {
  static const std::string none;
  const int index = std::toupper(static_cast<unsigned char>(letter)) - 'A';
  return index >= 0 && index < 26 ? drives[static_cast<std::size_t>(index)] : none;
}

std::string DriveMap::comDevice(int port) const {
  return port >= 1 && port <= kComPorts ? comPorts[static_cast<std::size_t>(port - 1)] : std::string();
}

DriveMapReading parseDriveMap(std::string_view text, const std::string& homeDirectory, const std::string& userHome) {
  DriveMapReading reading;
  // Set before the lines are read, so a C: line in the text replaces it.
  reading.map.drives['C' - 'A'] = homeDirectory;
  int lineNumber = 0;
  std::istringstream lines{std::string(text)};
  for (std::string raw; std::getline(lines, raw);) {
    ++lineNumber;
    // A carriage return before the newline is white space, so trim removes it too.
    const std::string_view line = trim(withoutComment(raw));
    if (line.empty()) continue;
    const std::size_t equals = line.find('=');
    // Without an equals sign both key and value are empty, and the line ends in the first
    // complaint below.
    const std::string_view key = trim(line.substr(0, equals == std::string_view::npos ? 0 : equals));
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : trim(line.substr(equals + 1));
    const auto complain = [&](const std::string& what) {
      reading.problems.push_back(std::string(DriveMap::kFileName) + " line " + std::to_string(lineNumber) + ": " + what);
      reading.badLines.push_back(lineNumber);
    };
    if (value.empty()) {
      complain("expected \"X: = host directory\" or \"COMn = device\"");
    } else if (key.size() == 2 && key[1] == ':' && std::isalpha(static_cast<unsigned char>(key[0]))) {
      const int index = std::toupper(static_cast<unsigned char>(key[0])) - 'A';
      reading.map.drives[static_cast<std::size_t>(index)] = hostDirectory(value, homeDirectory, userHome);
    } else if (key.size() == 4 && sameHostName(key.substr(0, 3), "COM") && key[3] >= '1' && key[3] <= '4') {
      // COM2 goes to slot '2' - '1' = 1, where comDevice(2) reads it as port - 1.
      reading.map.comPorts[static_cast<std::size_t>(key[3] - '1')] = std::string(value);
    } else {
      complain("unknown name \"" + std::string(key) + "\" (use a drive such as D: or COM1 to COM4)");
    }
  }
  return reading;
}

std::string driveMapProblemMessage(const std::vector<int>& badLines) {
  if (badLines.empty()) return {};
  constexpr std::size_t kWidth = 80;
  const std::string hint = " not understood (D: = directory, COM1 = device)";
  for (std::size_t shown = badLines.size();; --shown) {
    std::string list;
    for (std::size_t k = 0; k < shown; ++k) list += (k ? ", " : "") + std::to_string(badLines[k]);
    if (shown < badLines.size()) list += ", ...";
    const std::string message =
        std::string(DriveMap::kFileName) + (badLines.size() == 1 ? ": line " : ": lines ") + list + hint;
    if (message.size() <= kWidth || shown == 1) return message;
  }
}

DriveMapReading loadDriveMap(const std::string& homeDirectory) {
  const char* userHome = std::getenv("HOME");
  std::string text;
  std::string unread;
  if (const auto name = findHostName(homeDirectory, DriveMap::kFileName)) {
    // A pipe in the map's place is not waited for: the start goes on with the default map.
    Result<std::string> read = readWholeHostFile(homeDirectory + "/" + *name);
    if (read)
      text = std::move(*read);
    else
      unread = *name + " could not be read (DOS error " + std::to_string(number(read.error())) + ")";
  }
  DriveMapReading reading = parseDriveMap(text, homeDirectory, userHome ? userHome : homeDirectory);
  if (!unread.empty()) reading.problems.push_back(unread);
  return reading;
}

}  // namespace platform::dos
