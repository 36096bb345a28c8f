#include "port_log.h"

#include <cerrno>
#include <system_error>

#include "monitor_text.h"

namespace boardsim {

PortLog::PortLog(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {
  if (file_ == nullptr) throw std::system_error(errno, std::generic_category(), "cannot create the ports file " + path);
}

PortLog::~PortLog() { std::fclose(file_); }

void PortLog::record(const std::vector<PortWrite>& writes) {
  if (writes.empty()) return;
  for (const PortWrite& write : writes) std::fprintf(file_, "%s\n", portWriteLine(write).c_str());
  std::fflush(file_);
}

std::string portWriteLine(const PortWrite& write) {
  return "cycle " + std::to_string(write.cycle) + " PORT" + std::string(1, write.port) + "=$" +
         hexText(write.value, 2);
}

}  // namespace boardsim
