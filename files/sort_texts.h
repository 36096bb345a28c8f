// Sort texts: elements first..last (indices into the array) in ascending
// order of their character codes (as unsigned bytes), a text before any
// longer text it begins.
#pragma once

#include <string>
#include <vector>

namespace files {

void sortTexts(std::vector<std::string>& texts, int first, int last);

}  // namespace files
