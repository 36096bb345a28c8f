// A directory put at the front of this process's PATH for as long as the
// object lives, so the programs started meanwhile (the user's shell at the
// DOS prompt) find what is there first; the PATH the user had comes back
// afterwards, unchanged. A directory already first on PATH is not added
// again, so a program restarted in its own place (the chain launcher's
// round trip) does not grow it.
//
// PATH is the process's environment: make one only on the main thread,
// while no other thread starts programs.
#pragma once

#include <optional>
#include <string>

namespace platform {

class PathPrefix {
 public:
  explicit PathPrefix(const std::string& hostDirectory);
  ~PathPrefix();
  PathPrefix(const PathPrefix&) = delete;
  PathPrefix& operator=(const PathPrefix&) = delete;

  // The PATH with `directory` in front ("dir" alone for an empty PATH).
  static std::string prefixed(const std::string& directory, const std::string& path);

 private:
  bool changed_ = false;
  std::optional<std::string> before_;  // none when PATH was not set
};

}  // namespace platform
