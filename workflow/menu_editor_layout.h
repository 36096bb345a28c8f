// The menu editor's screen: the record box beside the command box, the
// position and the fields of the record shown (labels, piece letters,
// values) and the command-line preview on row 24.
//
//   columns 1-10   the command box with the SIDEMENU buttons
//   columns 11-80  the record box, rows 1 to 23, its title on the top border
//   row 24         the preview of the record's command line
//   row 25         status messages; the hot-key line while a record is edited
//
// On a screen of 43 or 50 rows the editor keeps to rows 1 to 25 and the
// rows below are blanked, so nothing of the terminal shows under it.
#pragma once

#include <string>
#include <string_view>

#include "menu_editor_state.h"

namespace workflow {

inline constexpr int kRecordBoxLeft = 11;
inline constexpr int kCommandBoxRight = 10;
inline constexpr int kEditorBoxBottom = 23;
inline constexpr int kPreviewRow = 24;
inline constexpr int kEditorMessageRow = 25;
inline constexpr int kLabelColumn = 13;
inline constexpr int kBannerColumn = 36;
inline constexpr std::string_view kEditingBanner = "   Editing Record    ";
inline constexpr std::string_view kNewRecordBanner = "     New Record      ";

// How the editor's GETFIELDs look: B0h in the empty cells, an underline
// cursor in insert mode and a block in overwrite mode.
inline constexpr int kFieldFill = 0xB0;
inline constexpr int kInsertCursor = 7;
inline constexpr int kOverwriteCursor = 1;

// The attributes the editor draws in, from the colour scheme.
struct EditorColours {
  int box;      // BLACK on WHITE: both boxes and the labels
  int value;    // BRIGHT WHITE on WHITE
  int letter;   // RED on WHITE: the piece letters and their bars
  int preview;  // YELLOW on BLACK
  int banner;   // BRIGHT WHITE on RED: "Editing Record", "New Record"
  int edit;     // BRIGHT WHITE on BLUE: a field while it is edited
  int warning;  // RED on WHITE: the invalid-parameter mark
};
EditorColours editorColours(const ui::Toolkit& tk);

// The value as its field shows it: padded to the field length; a longer
// one cut to it, or in a field of more than 40 characters among fields 1
// to 5 cut to length - 4 characters and followed by "... ".
std::string shownValue(std::string_view value, int length, int field);

// Both boxes, empty, with the box title.
void drawEditorScreen(MenuEditor& editor);
// The title on the record box's border again (after a banner covered it).
void showBoxTitle(MenuEditor& editor);
// "   Editing Record    " or "     New Record      " over the title.
void showBanner(MenuEditor& editor, std::string_view banner);

// The hint on row 25 while the command column waits.
void showBrowsingHint(MenuEditor& editor);

// The position, every label, value and piece letter, and the preview.
void showRecord(MenuEditor& editor);
void showValue(MenuEditor& editor, int field);
void showPreview(MenuEditor& editor);

}  // namespace workflow
