// DOS names do not tell case apart: DEMO.S19 and DEMO.s19 are one file. A
// program that writes DEMO.s19 where DEMO.S19 already stands must therefore
// rewrite DEMO.S19, not add a second file beside it, or a later reader that
// asks for DEMO.S19 gets the old content.
//
// The rule is the one the environment's DOS layer uses to look names up: an
// exact match wins; among several names that differ only in case the
// smallest in byte order is taken, so the answer does not depend on the
// directory's order. Only the last component of the path is looked up; the
// directories are taken as given.
#pragma once

#include <string>
#include <string_view>

namespace dosname {

// True when `a` and `b` are one DOS name (ASCII letters compared without case).
bool sameDosName(std::string_view a, std::string_view b);

// `path` with its last component spelt as an existing entry of its directory
// spells it; `path` itself when there is none (a new file keeps the case it
// is given) or the directory cannot be read.
std::string existingSpelling(const std::string& path);

}  // namespace dosname
