// How a box is framed: the lines around it and the shadow beside it, as
// DrawBox and the widgets built on it take them.
#pragma once

namespace ui {

// A box's frame lines, drawn in code page 437's box characters (the numbers
// are the styles' places in the box drawer's table).
enum class Frame : int {
  Blank = 0,             // blanks in the box's colours
  Double = 1,            // ╔═╗
  Single = 2,            // ┌─┐
  DoubleHorizontal = 3,  // ╒═╕ double horizontal, single vertical lines
  DoubleVertical = 4,    // ╓─╖ single horizontal, double vertical lines
  Solid = 5,             // █▀█ solid blocks
};
// The shadow codes: kShadow draws a drop shadow, any other none.
inline constexpr int kShadow = 4;
inline constexpr int kNoShadow = 0;

}  // namespace ui
