// The About box: Help > About Korvidane and the start-up box of a fresh
// start, both shown the same way: over the saved screen until a key or a
// mouse button, with the prompt on the status line.
#pragma once

#include <string_view>

#include "ui/toolkit.h"

namespace environment {

inline constexpr std::string_view kProductName = "KORVIDANE";
inline constexpr std::string_view kVersion = KORV_VERSION;  // the project's version, from the build

// The box alone; the caller saves and restores the screen around it.
void showAboutBox(ui::Toolkit& tk);
// Saves the screen, shows the box, waits for a key or a button, restores.
void aboutBoxUntilKey(ui::Toolkit& tk);

}  // namespace environment
