// The path selector: the directory-tree table shown page by page in a
// scrolling list, from which the user picks a drive (its tree is read or
// taken from its cache) or a directory, whose full path is answered.
//
// A page holds up to `pageSize` table entries; page 0 begins with the drive
// entries and ends with the Next bar when more pages follow, later pages
// begin with the Previous bar. The title names the drive and, with more than
// one page, "  Pg. n of m". A path longer than 66 characters is refused with
// a message and the list comes back.
#pragma once

#include <string>
#include <vector>

#include "files/file_context.h"
#include "files/tree_table.h"
#include "ui/toolkit.h"

namespace files {

inline constexpr int kLongestSelectedPath = 66;

// "\x18" + six B1h + " Previous " + six B1h + "\x18", and the Next bar.
extern const std::string kPreviousBar;
extern const std::string kNextBar;

struct SelectorPage {
  std::string title;
  std::vector<std::string> items;
  int firstEntry = 1;        // the table entry shown as the first tree or drive line
  bool previousBar = false;  // item 1 is the Previous bar
};

// Page `page` (from 0) of the table, titled with `drive`.
SelectorPage selectorPage(const TreeTable& table, const std::string& drive, int page);
int selectorPageCount(const TreeTable& table);

// The directory chosen ("C:\SRC\LIB\", the root as "C:\"), or empty after Escape.
std::string pathSelector(ui::Toolkit& tk, FileContext& context, TreeTable& table);

}  // namespace files
