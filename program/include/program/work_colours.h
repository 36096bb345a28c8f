// The work-area colours the colour set's lists pick.
#pragma once

#include "program/tables.h"
#include "ui/toolkit.h"

namespace program {

// settings: the colour-list states 122..145 pick the work colours.
void ApplyWorkColours(ui::Toolkit& tk, const SettingsTable& settings);

}  // namespace program
