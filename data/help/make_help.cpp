// make-help OUTPUT_DIR SOURCE...: builds KORVIDAN.IDX and KORVIDAN.HLC from
// the help sources, in the order given. Any fault in a source is reported
// as "file:line: what" and fails the build, so the delivered help always
// reads back as it was written.
#include <fstream>
#include <iostream>
#include <sstream>

#include "files/help_source.h"

namespace {

bool writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make-help OUTPUT_DIR SOURCE...\n";
    return 2;
  }
  std::vector<files::HelpSource> sources;
  for (int k = 2; k < argc; ++k) {
    std::ifstream in(argv[k], std::ios::binary);
    if (!in) {
      std::cerr << argv[k] << ": cannot be read\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string name = argv[k];
    sources.push_back({name.substr(name.find_last_of('/') + 1), text.str()});
  }
  const files::HelpBuild build = files::buildHelp(sources);
  for (const std::string& error : build.errors) std::cerr << error << '\n';
  if (!build.errors.empty()) return 1;
  const std::string directory = argv[1];
  if (!writeFile(directory + "/KORVIDAN.IDX", build.indexBytes()) ||
      !writeFile(directory + "/KORVIDAN.HLC", build.textBytes())) {
    std::cerr << directory << ": the help files cannot be written there\n";
    return 1;
  }
  return 0;
}
