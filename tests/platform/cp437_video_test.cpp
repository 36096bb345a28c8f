/*
 * Checks the character tables against each other and the video memory that stores their codes.
 * Each code goes to Unicode and back, and to UTF-8 and a plain ASCII substitute, so a wrong entry
 * shows up as a shared glyph or a failed return. The video test then writes codes with attributes
 * into cells and reads them back as text and as a map of attributes.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/cp437.h"
#include "platform/video_memory.h"

namespace platform {
namespace {

TEST(Cp437, EveryCodeHasADistinctGlyphThatMapsBack) {
  std::set<char32_t> seen;
  // Code 0 is left out because it is shown as a blank and would share that glyph with code 32.
  for (int code = 1; code < 256; ++code) {
    const char32_t c = kCp437ToUnicode[static_cast<std::size_t>(code)];
    EXPECT_TRUE(seen.insert(c).second) << "code " << code << " shares its glyph";
    EXPECT_EQ(unicodeToCp437(c), code) << "code " << code;
    const std::string utf8 = cp437ToUtf8(static_cast<std::uint8_t>(code));
    // UTF-8 needs one byte below 80h, two below 800h and three for the rest of the table.
    EXPECT_EQ(utf8.size(), c < 0x80 ? 1u : c < 0x800 ? 2u : 3u) << "code " << code;
    const char ascii = cp437ToAscii(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(ascii >= 0x20 && ascii < 0x7F) << "code " << code;
  }
  EXPECT_EQ(cp437ToUtf8(0), " ");
  EXPECT_FALSE(unicodeToCp437(U'\u20AC'));
}

TEST(Cp437, LineDrawingCorners) {
  struct Row {
    std::uint8_t code;
    const char* utf8;
    char ascii;
  };
  const Row rows[] = {
      {0xC9, "╔", '+'}, {0xCD, "═", '-'}, {0xBB, "╗", '+'}, {0xBA, "║", '|'}, {0xBC, "╝", '+'},
      {0xC8, "╚", '+'}, {0xC4, "─", '-'}, {0xB3, "│", '|'}, {0xDA, "┌", '+'}, {0xBF, "┐", '+'},
      {0xC0, "└", '+'}, {0xD9, "┘", '+'}, {0xDB, "█", '#'}, {0xB0, "░", '#'}, {0x18, "↑", '^'},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(cp437ToUtf8(row.code), row.utf8) << std::hex << int(row.code);
    EXPECT_EQ(cp437ToAscii(row.code), row.ascii) << std::hex << int(row.code);
  }
}

TEST(VideoMemory, TextAndAttributeMap) {
  VideoMemory video(25);
  video.clear(0x17);
  video.put(1, 1, 0xC9, 0x1F);
  video.put(1, 2, 'A', 0x70);
  video.put(25, 81, 'X', 0x70);  // past the last cell: dropped
  EXPECT_EQ(video.rowText(1), "╔A" + std::string(78, ' '));
  // Each of the 25 rows has 80 cells and a line break, 2025 characters, and the corner adds two
  // more bytes.
  EXPECT_EQ(video.text().size(), 25 * (80 + 1) + 2u);  // ╔ takes three bytes
  const std::string map = video.attributeMap();
  // Letters go to the attributes in the order they are met from the first cell on, not by value:
  // 1F, 70, then the 17 of the cleared cells.
  EXPECT_EQ(map.substr(0, map.find('\n')), "a=1F b=70 c=17");
  EXPECT_EQ(map.substr(map.find('\n') + 1, 5), "abccc");
  // Changing the rows to 50 gives 50 * 80 = 4000 cells and resets their contents.
  video.setRows(50);
  EXPECT_EQ(video.cells().size(), 4000u);
  EXPECT_EQ(video.at(1, 1), Cell{});
}

}  // namespace
}  // namespace platform
