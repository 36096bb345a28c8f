#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen_renderer.h"
#include "platform/tty_output.h"
#include "platform/tty_style.h"

namespace platform {
namespace {

// A terminal in memory: records every cell the renderer sends.
class RecordingWriter : public TtyWriter {
 public:
  struct Put {
    int line, column;
    char32_t glyph;
    TtyStyle style;
  };

  RecordingWriter(int lines, int columns, ColourDepth depth = ColourDepth::Sixteen)
      : lines_(lines), columns_(columns), depth_(depth) {}

  int lines() const override { return lines_; }
  int columns() const override { return columns_; }
  ColourDepth depth() const override { return depth_; }
  void put(int line, int column, char32_t glyph, const TtyStyle& style) override {
    puts.push_back({line, column, glyph, style});
  }
  void clear(const TtyStyle& style) override { clears.push_back(style); }
  void setCursor(int line, int column, CursorLook look) override {
    cursorLine = line;
    cursorColumn = column;
    cursorLook = look;
  }
  void present() override { ++presents; }
  void requestSize(int lines, int columns) override {
    sizeRequests.push_back(std::to_string(lines) + "x" + std::to_string(columns));
  }

  // Changes only what lines() and columns() report; the renderer is not told, so the new size
  // shows its effect at the next render().
  void resize(int lines, int columns) {
    lines_ = lines;
    columns_ = columns;
  }
  // The cursor fields and the present count survive, so a cursor check after this may still see
  // the value of an earlier frame.
  void forget() {
    puts.clear();
    clears.clear();
  }
  // Joins the glyphs in sending order with no line breaks. The cast keeps only the low byte, so
  // the result is readable for ASCII alone: U+2554 would come out as 0x54, 'T'.
  std::string text() const {
    std::string out;
    for (const Put& p : puts) out += static_cast<char>(p.glyph);
    return out;
  }

  std::vector<Put> puts;
  std::vector<TtyStyle> clears;
  int cursorLine = -1, cursorColumn = -1;
  CursorLook cursorLook = CursorLook::Hidden;
  int presents = 0;
  std::vector<std::string> sizeRequests;

 private:
  int lines_, columns_;
  ColourDepth depth_;
};

// GoogleTest builds a new fixture for each test, so every test starts with a renderer that has
// drawn nothing. The writer is exactly as large as the screen, which leaves no border.
struct RendererFixture : ::testing::Test {
  VideoMemory video{25};
  MouseDriver mouse{true};
  ScreenRenderer renderer{true};
  RecordingWriter out{25, 80};
};

TEST_F(RendererFixture, SendsOnlyTheCellsThatChanged) {
  renderer.render(video, mouse, out);
  // The first frame sends the whole screen: 25 x 80 = 2000 cells.
  EXPECT_EQ(out.puts.size(), 2000u);
  EXPECT_EQ(out.clears.size(), 1u);
  out.forget();
  renderer.render(video, mouse, out);
  EXPECT_TRUE(out.puts.empty());
  video.put(3, 7, 0xC9, 0x1E);
  renderer.render(video, mouse, out);
  ASSERT_EQ(out.puts.size(), 1u);
  EXPECT_EQ(out.puts[0].line, 2);
  EXPECT_EQ(out.puts[0].column, 6);
  EXPECT_EQ(out.puts[0].glyph, U'╔');
  EXPECT_EQ(out.puts[0].style, styleForAttribute(0x1E, ColourDepth::Sixteen));
  EXPECT_TRUE(out.clears.empty());
}

TEST_F(RendererFixture, InvalidateRepaintsEverything) {
  renderer.render(video, mouse, out);
  out.forget();
  renderer.invalidate();
  renderer.render(video, mouse, out);
  EXPECT_EQ(out.puts.size(), 2000u);
}

TEST_F(RendererFixture, PointerCellIsInvertedAndRestoredWhenItMoves) {
  video.clear(0x1F);
  std::uint16_t ax = 1, bx = 0, cx = 0, dx = 0;
  mouse.call(ax, bx, cx, dx);  // show
  mouse.moveTo(2, 3);
  renderer.render(video, mouse, out);
  out.forget();
  mouse.moveTo(2, 4);
  renderer.render(video, mouse, out);
  ASSERT_EQ(out.puts.size(), 2u);
  const TtyStyle normal = styleForAttribute(0x1F, ColourDepth::Sixteen);
  // Screen mask 77FF clears intensity and blink, cursor mask 7700 inverts: 1F -> 60.
  const TtyStyle inverted = styleForAttribute(0x60, ColourDepth::Sixteen);
  EXPECT_EQ(out.puts[0].column, 2);
  EXPECT_EQ(out.puts[0].style, normal);
  EXPECT_EQ(out.puts[1].column, 3);
  EXPECT_EQ(out.puts[1].style, inverted);
}

TEST_F(RendererFixture, LargerTerminalCentresTheScreenInTheBorderColour) {
  RecordingWriter big(30, 100);
  video.setBorderColour(1);
  renderer.render(video, mouse, big);
  ASSERT_EQ(big.clears.size(), 1u);
  EXPECT_EQ(big.clears[0].background, ansiColour(1));
  // Half of the spare room goes before the screen: (30 - 25) / 2 = 2 lines, rounded down, and (100
  // - 80) / 2 = 10 columns. placement() gives the same corner counted from 1, hence 3 and 11.
  EXPECT_EQ(big.puts.front().line, 2);
  EXPECT_EQ(big.puts.front().column, 10);
  EXPECT_EQ(renderer.placement().top, 3);
  EXPECT_EQ(renderer.placement().left, 11);
  big.forget();
  video.setBorderColour(4);  // a new border repaints the frame
  renderer.render(video, mouse, big);
  ASSERT_EQ(big.clears.size(), 1u);
  EXPECT_EQ(big.clears[0].background, ansiColour(4));
  // No cell changed, but the clear wiped the screen area too, so all cells have to be sent again.
  EXPECT_EQ(big.puts.size(), 2000u);
}

TEST_F(RendererFixture, MonochromeHasNoBorderColour) {
  RecordingWriter big(30, 100, ColourDepth::Monochrome);
  video.setBorderColour(4);
  renderer.render(video, mouse, big);
  ASSERT_EQ(big.clears.size(), 1u);
  EXPECT_EQ(big.clears[0], TtyStyle{});
}

TEST_F(RendererFixture, SmallerTerminalShowsANoticeUntilResized) {
  out.resize(20, 70);
  renderer.render(video, mouse, out);
  EXPECT_TRUE(renderer.tooSmall());
  EXPECT_NE(out.text().find("The terminal is too small."), std::string::npos);
  // The notice names columns before lines, the reverse of the argument order of resize().
  EXPECT_NE(out.text().find("Needed: 80 x 25, now 70 x 20."), std::string::npos);
  EXPECT_EQ(out.cursorLook, CursorLook::Hidden);
  out.forget();
  renderer.render(video, mouse, out);
  EXPECT_TRUE(out.puts.empty());  // the notice is not sent again
  out.resize(25, 80);
  // Growing back to a sufficient size repaints in full without a call to invalidate().
  renderer.render(video, mouse, out);
  EXPECT_FALSE(renderer.tooSmall());
  EXPECT_EQ(out.puts.size(), 2000u);
}

// The default window of most terminals is 80 x 24: each time the terminal
// becomes too small it is asked once for the screen's size, and the notice
// names the one key that still acts when there is a row for it.
TEST_F(RendererFixture, ATooSmallTerminalIsAskedOnceForTheScreensSize) {
  const struct {
    int lines, columns;
    std::vector<std::string> requests;  // all so far
    bool quitLine;
  } steps[] = {
      {24, 80, {"25x80"}, true},
      {24, 70, {"25x80"}, true},   // still too small: not asked again
      {3, 80, {"25x80"}, false},   // no row for the Ctrl+C line
      {25, 80, {"25x80"}, false},  // fits
      {20, 60, {"25x80", "25x80"}, true},
  };
  for (const auto& s : steps) {
    out.resize(s.lines, s.columns);
    out.forget();
    renderer.render(video, mouse, out);
    EXPECT_EQ(out.sizeRequests, s.requests) << s.lines << "x" << s.columns;
    if (s.lines < 25 || s.columns < 80) {
      EXPECT_NE(out.text().find("The terminal is too small."), std::string::npos);
      EXPECT_EQ(out.text().find("Ctrl+C quits KORVIDANE without saving.") != std::string::npos, s.quitLine)
          << s.lines << "x" << s.columns;
    }
  }
  EXPECT_EQ(windowSizeRequest(25, 80), "\033[8;25;80t");
}

TEST_F(RendererFixture, CursorFollowsVideoMemory) {
  video.setCursor(5, 10);
  renderer.render(video, mouse, out);
  EXPECT_EQ(out.cursorLine, 4);
  EXPECT_EQ(out.cursorColumn, 9);
  EXPECT_EQ(out.cursorLook, CursorLook::Underline);
  video.setCursorShape(CursorShape::Block);
  renderer.render(video, mouse, out);
  EXPECT_EQ(out.cursorLook, CursorLook::Block);
  video.setCursorVisible(false);
  renderer.render(video, mouse, out);
  EXPECT_EQ(out.cursorLook, CursorLook::Hidden);
  video.setCursorVisible(true);
  // Row 26 lies below the last of 25 rows, so the cursor is hidden although its visible flag is
  // set.
  video.setCursor(26, 1);  // off the screen
  renderer.render(video, mouse, out);
  EXPECT_EQ(out.cursorLook, CursorLook::Hidden);
}

TEST(Renderer, AsciiStandInsOutsideUtf8) {
  VideoMemory video(25);
  MouseDriver mouse(false);
  ScreenRenderer renderer(false);
  RecordingWriter out(25, 80);
  video.put(1, 1, 0xC9, 0x07);
  video.put(1, 2, 0xCD, 0x07);
  video.put(1, 3, 0xBA, 0x07);
  renderer.render(video, mouse, out);
  // Row 1 is sent first and from left to right, so the three box characters lead the text and the
  // remaining cells follow.
  EXPECT_EQ(out.text().substr(0, 3), "+-|");
}

TEST(TtyStyle, TranslatesPcColoursForEachDepth) {
  struct Row {
    std::uint8_t attr;
    ColourDepth depth;
    TtyStyle expected;
  };
  const Row rows[] = {
      {0x07, ColourDepth::Sixteen, {7, 0, false, false, false}},
      {0x1E, ColourDepth::Sixteen, {11, 4, false, false, false}},  // yellow on blue
      {0x4F, ColourDepth::Sixteen, {15, 1, false, false, false}},  // bright white on red
      {0x36, ColourDepth::Sixteen, {3, 6, false, false, false}},   // brown on cyan
      {0xC1, ColourDepth::Sixteen, {4, 9, false, false, false}},   // bit 7: bright red background
      {0x1E, ColourDepth::Eight, {3, 4, true, false, false}},      // bright foreground as bold
      {0xC1, ColourDepth::Eight, {4, 1, false, false, false}},     // no bright background
      {0x07, ColourDepth::Monochrome, {7, 0, false, false, false}},
      {0x70, ColourDepth::Monochrome, {7, 0, false, false, true}},  // reverse
      {0x01, ColourDepth::Monochrome, {7, 0, false, true, false}},  // underline
      {0x0F, ColourDepth::Monochrome, {7, 0, true, false, false}},  // bold
  };
  for (const Row& row : rows) {
    EXPECT_EQ(styleForAttribute(row.attr, row.depth), row.expected) << std::hex << int(row.attr);
  }
  const std::uint8_t ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (std::uint8_t pc = 0; pc < 16; ++pc) EXPECT_EQ(ansiColour(pc), ansi[pc]) << int(pc);
  EXPECT_EQ(borderAttribute(9), 0x90);
}

}  // namespace
}  // namespace platform
