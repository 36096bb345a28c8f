// The About box: Help > About Korvidane and the start-up box of a fresh
// start. The caller saves and restores the screen around it.
#pragma once

#include <string_view>

#include "ui/toolkit.h"

namespace environment {

inline constexpr std::string_view kProductName = "KORVIDANE";
inline constexpr std::string_view kVersion = "1.3.1";

void showAboutBox(ui::Toolkit& tk);

}  // namespace environment
