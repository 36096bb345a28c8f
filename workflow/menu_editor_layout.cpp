#include "menu_editor_layout.h"

#include "ui/primitives.h"

namespace workflow {

namespace {

constexpr int kCentredTitle = 2;
constexpr int kPositionColumn = 29;
constexpr int kUtilitiesForRow = 3;
constexpr int kLetterColumn = 32;  // blank, letter, bar; or blank and bar from column 33
constexpr char kBar = '\xB3';
constexpr int kLongField = 40;
constexpr int kLastCutField = 5;
constexpr std::string_view kCutMark = "... ";

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The bar lands in column 34 either way, just left of a profile's values in column 35: blank,
// letter and bar start at 32, blank and bar at 33.
void showPieceLetter(MenuEditor& editor, int field, int row, int attr) {
  const char letter = editor.mode.field(field).pieceLetter;
  if (letter != 0) {
    ui::FastPrint(editor.context.tk(), std::string{' ', letter, kBar}, row, kLetterColumn, attr);
  } else {
    ui::FastPrint(editor.context.tk(), std::string{' ', kBar}, row, kLetterColumn + 1, attr);
  }
}

}  // namespace

EditorColours editorColours(const ui::Toolkit& tk) {
  const ui::NamedColours& c = tk.colours;
  // The values follow the member order of EditorColours; all are ints, so a swapped pair would
  // still compile.
  return {ui::on(c.black, c.white),  ui::on(c.brightWhite, c.white), ui::on(c.red, c.white),
          ui::on(c.yellow, c.black), ui::on(c.brightWhite, c.red),   ui::on(c.brightWhite, c.blue),
          ui::on(c.red, c.white)};
}

std::string shownValue(std::string_view value, int length, int field) {
  const auto size = static_cast<std::size_t>(length);
  // A 50-character path in a 44-column field shows its first 40 characters and the mark, 44 in
  // all. The parameter fields, 6 and 9, are simply cut.
  if (value.size() > size && length > kLongField && field <= kLastCutField) {
    return std::string(value.substr(0, size - kCutMark.size())) + std::string(kCutMark);
  }
  std::string shown(value.substr(0, size));
  shown.resize(size, ' ');
  return shown;
}

void drawEditorScreen(MenuEditor& editor) {
  ui::Toolkit& tk = editor.context.tk();
  const EditorColours colours = editorColours(tk);
  ui::DrawBox(tk, editor.mode.boxTitle, kCentredTitle, 1, kRecordBoxLeft, kEditorBoxBottom, 80, colours.box,
              ui::Frame::DoubleHorizontal, ui::kNoShadow);
  ui::DrawBox(tk, "", kCentredTitle, 1, 1, kEditorBoxBottom, kCommandBoxRight, colours.box,
              ui::Frame::DoubleHorizontal, ui::kNoShadow);
  const std::string blankRow(80, ' ');
  for (int row = kEditorMessageRow + 1; row <= tk.rows(); ++row)
    ui::FastPrint(tk, blankRow, row, 1, colours.preview);
}

void showBoxTitle(MenuEditor& editor) {
  ui::Toolkit& tk = editor.context.tk();
  const int width = 80 - kRecordBoxLeft + 1;
  const auto length = static_cast<int>(editor.mode.boxTitle.size());
  // With a 21-character title this gives 11 + 35 - 11 + 1 = 36, which is kBannerColumn, so the
  // title and the banners, also 21 wide, cover each other exactly.
  ui::FastPrint(tk, editor.mode.boxTitle, 1, kRecordBoxLeft + width / 2 - (length + 2) / 2 + 1,
                editorColours(tk).box);
}

void showBrowsingHint(MenuEditor& editor) {
  editor.context.terminal.showStatus("Use Up / Down ARROW Keys and ENTER, or \"Hot Keys\"",
                                     ui::StatusMode::Row25HintAlways);
}

void showBanner(MenuEditor& editor, std::string_view banner) {
  ui::FastPrint(editor.context.tk(), banner, 1, kBannerColumn, editorColours(editor.context.tk()).banner);
}

void showValue(MenuEditor& editor, int field) {
  const EditorField& f = editor.mode.field(field);
  ui::FastPrint(editor.context.tk(), shownValue(editor.field(field), f.length, field),
                editor.mode.rowOf(field), editor.mode.valueColumn, editorColours(editor.context.tk()).value);
}

void showRecord(MenuEditor& editor) {
  ui::Toolkit& tk = editor.context.tk();
  const EditorColours colours = editorColours(tk);
  const EditorMode& mode = editor.mode;
  if (!mode.profiles) {
    ui::FastPrint(tk, "UTILITIES FOR:", kUtilitiesForRow, kLabelColumn, colours.box);
    // The setting holds the profile's string entry, not its position from 1 to 18, so it indexes
    // the table directly.
    const std::string& title =
        editor.context.strings().field(editor.context.settings()[program::setting::kSelectedProfile], 1);
    ui::FastPrint(tk, shownValue(title, kProfileMode.field(1).length, 1), kUtilitiesForRow, kPositionColumn,
                  colours.value);
  }
  ui::FastPrint(tk, "MENU POSITION:", mode.positionRow, kLabelColumn, colours.box);
  ui::FastPrint(tk, twoDigits(editor.position), mode.positionRow, kPositionColumn, colours.value);
  for (int field = 1; field <= mode.fieldCount; ++field) {
    const int row = mode.rowOf(field);
    ui::FastPrint(tk, mode.field(field).label, row, kLabelColumn, colours.box);
    if (mode.profiles) showPieceLetter(editor, field, row, colours.letter);
    showValue(editor, field);
  }
  showPreview(editor);
}

}  // namespace workflow
