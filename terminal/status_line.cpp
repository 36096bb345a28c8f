#include "terminal/status_line.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "program/table_numbers.h"
#include "ui/centred_text.h"
#include "ui/primitives.h"

namespace terminal {

namespace {

constexpr char kBar = '\xB3';

// Row and colours of a message mode (by its absolute value). A mode
// without colours draws a blank row in the work background.
struct ModeStyle {
  bool row25;  // row 25 instead of the last screen row
  // Pointers to members, so the colour values are read from the toolkit when the row is drawn.
  int ui::NamedColours::*foreground;
  int ui::NamedColours::*background;
};

constexpr std::array<ModeStyle, 7> kModeStyles = {{
    {false, &ui::NamedColours::black, &ui::NamedColours::white},   // 0 the summary
    {false, &ui::NamedColours::yellow, &ui::NamedColours::red},    // 1 errors
    {false, &ui::NamedColours::yellow, &ui::NamedColours::black},  // 2
    {false, &ui::NamedColours::black, &ui::NamedColours::cyan},    // 3 prompts
    {false, nullptr, nullptr},                                     // 4 blank row
    {true, &ui::NamedColours::black, &ui::NamedColours::cyan},     // 5
    {true, &ui::NamedColours::yellow, &ui::NamedColours::red},     // 6
}};
static_assert(kModeStyles[4].foreground == nullptr && kModeStyles[5].row25 && kModeStyles[6].row25);

// Left-aligned, filled with blanks and cut to `width`.
std::string fitted(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

// The result is a view into `names`, whose text must outlive it; blanks alone give an empty view.
std::string_view firstWord(std::string_view names) {
  const std::size_t start = names.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  names.remove_prefix(start);
  return names.substr(0, names.find(' '));
}

std::string commField(const program::StringTable& strings, const std::string& notConnected) {
  if (!notConnected.empty()) return strings.field(program::entry::kComm, 1) + " " + notConnected;
  std::string text;
  for (int field = 1; field <= 5; ++field) text += strings.field(program::entry::kComm, field) + " ";
  return text + "HS=" + strings.field(program::entry::kComm, 6) + " ";
}

// Each flag keeps its own place and is blank unless its setting is exactly 1: local echo alone
// with linefeed mode 3 gives "E   B".
std::string terminalFlags(const program::SettingsTable& settings) {
  constexpr std::array<std::pair<int, char>, 4> kFlags = {{{program::setting::kLocalEcho, 'E'},
                                                           {program::setting::kStripLinefeeds, 'L'},
                                                           {program::setting::kStripControl, 'C'},
                                                           {program::setting::kStripHighBit, 'H'}}};
  std::string flags;
  for (const auto& [setting, letter] : kFlags) flags += settings[setting] == 1 ? letter : ' ';
  constexpr std::string_view kLinefeedLetters = "NIOB";  // add-linefeed modes 0 to 3
  const int mode = settings[program::setting::kAddLinefeedMode];
  flags += mode >= 0 && mode <= 3 ? kLinefeedLetters[static_cast<std::size_t>(mode)] : ' ';
  return flags;
}

// Centred in the 80 columns; a longer text loses its first character.
std::string paddedToRow(std::string text) {
  if (text.size() <= kStatusWidth) return ui::centredIn(text, kStatusWidth);
  text.erase(0, 1);
  return text;
}

bool warnsInErrorColours(int mode) { return std::abs(mode) == 1 || std::abs(mode) == 6; }

}  // namespace

std::string statusSummary(const program::SettingsTable& settings, const program::StringTable& strings,
                          const TerminalState& state) {
  std::string summary(1, kBar);
  const auto add = [&](std::string_view text, std::size_t width) { summary += fitted(text, width) + kBar; };
  add(strings.field(program::entry::kWorkingCopy, 1), 13);
  add(firstWord(strings.field(program::entry::kSource, 2)), 13);
  add(commField(strings, state.portNotConnected), 30);
  add(state.captureIndicator, 9);
  add(terminalFlags(settings), 7);
  return summary;
}

std::string fittedToStatusRow(std::string_view message) {
  std::string text(message);
  const std::size_t start = text.find(" /");
  if (text.size() > kStatusWidth && start != std::string::npos) {
    const std::size_t path = start + 1;
    const std::size_t end = text.find_first_of(" :;", path);
    std::string_view rest = std::string_view(text).substr(path + 1, end == std::string::npos ? end : end - path - 1);
    std::size_t cut = 0;  // leading directories dropped from the path
    // The 4 is the length of ".../", which replaces what is cut. For 90 characters with the path
    // /projects/tools/src/..., cutting 9 leaves 85, cutting 15 leaves 79, and the path becomes
    // /.../src/... The search stops at the last slash, so the file name is not dropped here.
    while (text.size() - cut + 4 > kStatusWidth) {
      const std::size_t slash = rest.find('/', cut);
      if (slash == std::string_view::npos) break;
      cut = slash + 1;
    }
    if (cut > 0) text.replace(path + 1, cut, ".../");
  }
  if (text.size() > kStatusWidth) text.resize(kStatusWidth);
  return text;
}

std::string statusLine(const StatusContext& context, std::string_view message, ui::StatusMode statusMode) {
  // The row and colours are looked up by the mode's number; a number
  // outside the table draws nothing.
  int mode = ui::modeNumber(statusMode);
  ui::Toolkit& tk = context.tk;
  ui::Console& console = tk.console;
  const int lastRow = tk.rows();
  const bool shown = context.settings[program::setting::kStatusLineShown] == 1;

  console.showCursor(false);
  const int top = context.settings[program::setting::kMenuBarUnlocked] == 1 ? 1 : 2;
  const int bottom = shown ? lastRow - 1 : lastRow;
  // Both copies must change together: the terminal writes by the first, the widgets read the
  // second.
  context.state.window = {top, bottom};
  tk.setWorkRows(top, bottom);
  if (!shown) console.setWindow(top, bottom);

  std::string text;
  if (shown || ui::drawsWhileHidden(statusMode)) {
    // The last row joins the console window for the scroll below and leaves it again afterwards if
    // the status line is shown.
    console.setWindow(top, lastRow);
    console.locate(tk.workCursor.row, tk.workCursor.col);
    console.setColours(tk.workForeground, tk.workBackground);
    if (mode >= 0 && tk.workCursor.row == lastRow) {
      // The terminal cursor stands on the row the status line takes back.
      ui::MouseHide(tk, tk.mouseFlag);
      console.scrollUp(top, lastRow);
      ui::MouseShow(tk, tk.mouseFlag);
      // The text has moved up one row, so the cursor follows its line: from row 24 to 23, which is
      // the new bottom row when the status line is shown.
      --tk.workCursor.row;
      console.locate(tk.workCursor.row, tk.workCursor.col);
    }
    console.setWindow(top, bottom);
    if (mode == 0) {
      text = " " + statusSummary(context.settings, context.strings, context.state) + " ";
    } else if (std::abs(mode) != 4) {
      text = message;
    }
  } else {
    // Hidden, and the mode does not draw while hidden: the first such call goes on as mode -4 to
    // blank the row, later ones return the message unpadded.
    if (context.state.hiddenStatusRowBlanked) return std::string(message);
    context.state.hiddenStatusRowBlanked = true;
    mode = -4;
  }

  text = paddedToRow(std::move(text));
  if (std::abs(mode) < static_cast<int>(kModeStyles.size())) {
    const ModeStyle& style = kModeStyles[static_cast<std::size_t>(std::abs(mode))];
    // The mask drops the 16 that makes a foreground blink, so 23 becomes 7 and the blank row is
    // drawn steady.
    const int attr = style.foreground ? ui::on(tk.colours.*style.foreground, tk.colours.*style.background)
                                      : ui::on(tk.workForeground & 0x0F, tk.workBackground);
    // Only the row is written: a longer text must not run into the next row.
    ui::FastPrint(tk, std::string_view(text).substr(0, kStatusWidth), style.row25 ? 25 : lastRow, 1, attr);
    // Black on black would leave later text in the work colours invisible, so an error message
    // turns the foreground to bright white.
    if (warnsInErrorColours(mode) && tk.workForeground == 0 && tk.workBackground == 0) tk.workForeground = 15;
  }
  console.setColours(tk.workForeground, tk.workBackground);
  return text;
}

void installStatusLine(const StatusContext& context) {
  // The lambda keeps its own copy of the context, but that copy still refers to the same toolkit
  // and state, which must outlive the hook.
  context.tk.statusLine = [context](std::string_view message, ui::StatusMode mode) {
    statusLine(context, message, mode);
  };
}

}  // namespace terminal
