/*
 * Derives the output file name from the input path, keeping its directory.
 */
#include "output_name.h"

namespace srecconv {

std::string outputNameFor(std::string_view inputName) {
  const std::size_t slash = inputName.rfind('/');
  const std::size_t baseStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = inputName.find('.', baseStart);
  if (dot == std::string_view::npos) {
    return std::string(inputName) + ".BUF";
  }
  // The dot itself is kept: "prog.v2.s19" gives "prog.BUF".
  return std::string(inputName.substr(0, dot + 1)) + "BUF";
}

}  // namespace srecconv
