// Input events as short text, so a table of cases reads as what happened.
#pragma once

#include <string>
#include <vector>

#include "platform/input_event.h"

namespace platform::testing {

inline std::string describe(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  const std::string at = " @" + std::to_string(e.row) + "," + std::to_string(e.col);
  // A release that does not name its button is written as "*", so tests can tell it from a release
  // of button 0.
  const std::string button = e.button == InputEvent::kAllButtons ? "*" : std::to_string(e.button);
  // There is no default branch, which lets the compiler warn when a new kind is not handled here;
  // a value outside the enumeration falls through to the "?" below.
  switch (e.kind) {
    case Kind::Ascii:
      return "ascii " + std::to_string(e.code);
    case Kind::Extended:
      return "ext " + std::to_string(e.code);
    case Kind::AltChord:
      return std::string("alt ") + static_cast<char>(e.code);
    case Kind::MenuBar:
      return "menu " + std::to_string(e.code);
    case Kind::MousePress:
      return "press " + button + at;
    case Kind::MouseRelease:
      return "release " + button + at;
    case Kind::MouseMove:
      return "move" + at;
    case Kind::Resize:
      return "resize";
  }
  return "?";
}

// Joins the events in the order given with ", " between them. No events give an empty text, so a
// case that expects no input can compare with "".
inline std::string describe(const std::vector<InputEvent>& events) {
  std::string out;
  for (const InputEvent& e : events) out += (out.empty() ? "" : ", ") + describe(e);
  return out;
}

}  // namespace platform::testing
