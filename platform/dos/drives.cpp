#include "platform/dos/drives.h"

#include <cctype>

#include "platform/dos/dos_names.h"
#include "platform/dos/dos_path.h"

namespace platform::dos {

namespace {

// The components of `path` below `root`, or false when `root` does not hold it.
bool componentsBelow(const std::string& root, const std::string& path, std::vector<std::string>& components) {
  // The added slash keeps /data from holding /database; a root of "/" already ends in one.
  const std::string prefix = root == "/" ? root : root + "/";
  if (path != root && !path.starts_with(prefix)) return false;
  components.clear();
  const std::string rest = path == root ? std::string() : path.substr(prefix.size());
  std::size_t start = 0;
  while (start < rest.size()) {
    std::size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    if (end > start) components.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return true;
}

std::vector<std::string> dosNames(const std::vector<std::string>& hostNames) {
  std::vector<std::string> names;
  names.reserve(hostNames.size());
  for (const std::string& name : hostNames) names.push_back(dosNameOf(name));
  return names;
}

}  // namespace

Drives::Drives(DriveMap map, const std::string& startDirectory) : map_(std::move(map)) {
  const std::string start = canonicalHostPath(startDirectory);
  std::size_t longest = 0;
  bool held = false;
  for (int i = 0; i < 26; ++i) {
    const std::string& root = map_.drives[static_cast<std::size_t>(i)];
    if (root.empty()) continue;
    const std::string canonicalRoot = canonicalHostPath(root);
    std::vector<std::string> below;
    // The deepest root that holds the start directory wins, and between equal ones the later
    // letter. With C: on /a, D: on /a/b and a start of /a/b/c, D: becomes the default with c as
    // its current directory.
    if (canonicalRoot.size() >= longest && componentsBelow(canonicalRoot, start, below)) {
      longest = canonicalRoot.size();
      defaultDrive_ = static_cast<char>('A' + i);
      current_[static_cast<std::size_t>(i)] = below;
      held = true;
    }
  }
  // When no drive holds the start directory, C: is taken over for it, whatever the map gave C:
  // before.
  if (!held) {
    map_.drives['C' - 'A'] = start;
    defaultDrive_ = 'C';
    current_['C' - 'A'].clear();
  }
}

Drives Drives::fromReading(DriveMapReading reading, const std::string& startDirectory) {
  Drives drives(std::move(reading.map), startDirectory);
  drives.badMapLines_ = std::move(reading.badLines);
  return drives;
}

Drives Drives::atStartDirectory(const std::string& startDirectory, std::vector<std::string>& problems) {
  DriveMapReading reading = loadDriveMap(startDirectory);
  // Only the messages are moved out; the map and badLines stay in the reading for fromReading().
  problems = std::move(reading.problems);
  return fromReading(std::move(reading), startDirectory);
}

bool Drives::holds(const std::string& realPath) const {
  std::vector<std::string> below;
  for (const std::string& root : map_.drives) {
    if (!root.empty() && componentsBelow(canonicalHostPath(root), realPath, below)) return true;
  }
  return false;
}

int Drives::index(char drive) { return std::toupper(static_cast<unsigned char>(drive)) - 'A'; }

Status Drives::checkDrive(char drive) const {
  const int i = index(drive);
  // The range is tested before the map is asked. A mapped drive whose host directory is gone
  // counts as a disk that is not ready, not as a wrong path.
  if (i < 0 || i >= 26 || !isMapped(drive)) return DosError::PathNotFound;
  if (hostKind(map_.drive(drive)) != HostKind::Directory) return DosError::DiskNotReady;
  return {};
}

Status Drives::changeDrive(char drive) {
  if (Status s = checkDrive(drive); !s) return s;
  defaultDrive_ = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
  return {};
}

Status Drives::changeDirectory(std::string_view dosPath) {
  Result<ResolvedPath> target = resolve(dosPath);
  if (!target) return target.error();
  if (target->kind != HostKind::Directory) return DosError::PathNotFound;
  current_[static_cast<std::size_t>(index(target->drive))] = target->components;
  return {};
}

std::string Drives::currentDirectory(char drive) const {
  const int i = index(drive);
  return i >= 0 && i < 26 ? joinDosDirectory(dosNames(current_[static_cast<std::size_t>(i)])) : "\\";
}

std::string Drives::currentPath(char drive) const {
  return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(drive)))) + ":" + currentDirectory(drive);
}

std::string Drives::hostCurrentDirectory() const {
  std::string host = map_.drive(defaultDrive_);
  for (const std::string& c : current_[static_cast<std::size_t>(index(defaultDrive_))]) host += "/" + c;
  return host;
}

Result<ResolvedPath> Drives::resolve(std::string_view dosPath) const {
  const DosPath path = parseDosPath(dosPath);
  const char drive = path.drive ? path.drive : defaultDrive_;
  if (Status s = checkDrive(drive); !s) return s.error();
  const std::vector<std::string> components = foldComponents(current_[static_cast<std::size_t>(index(drive))], path);
  ResolvedPath resolved;
  resolved.host = map_.drive(drive);
  if (resolved.host == "/") resolved.host.clear();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < components.size(); ++i) {
    const std::string& component = components[i];
    if (!isValidNameComponent(component)) return DosError::BadFileName;
    const bool last = i + 1 == components.size();
    const std::optional<std::string> found = findHostName(resolved.host.empty() ? "/" : resolved.host, component);
    if (!found && !last) return DosError::PathNotFound;
    names.push_back(found ? *found : hostNameFor(component));
    resolved.host += "/" + names.back();
    if (!last && hostKind(resolved.host) != HostKind::Directory) return DosError::PathNotFound;
  }
  if (resolved.host.empty()) resolved.host = "/";
  resolved.dos = std::string(1, drive) + ":" + joinDosDirectory(dosNames(names));
  resolved.kind = hostKind(resolved.host);
  resolved.isRoot = names.empty();
  resolved.drive = drive;
  resolved.components = std::move(names);
  return resolved;
}

}  // namespace platform::dos
