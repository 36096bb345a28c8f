#include "workflow/tool_run.h"

#include <cctype>

#include "designators.h"
#include "workflow/lent_terminal.h"
#include "profile_record.h"
#include "program/menu_tables.h"
#include "template_expansion.h"
#include "terminal/board_go.h"
#include "ui/centred_text.h"
#include "ui/dialogs.h"
#include "workflow/hand_off.h"

namespace workflow {

namespace {

// Utility k is item kFirstUtilityItem + k - 1 of Utilities.
constexpr int kFirstUtilityItem = program::mainItem(program::Command::RunUtility).item;

void trimTrailing(std::string& text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
}
void trimLeading(std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  // A text of blanks alone has no first character to keep and is emptied.
  text.erase(0, first == std::string::npos ? text.size() : first);
}

bool sameDrive(char a, char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// A path of the entry as the run takes it: one leading backslash removed,
// the current drive put in front when it names none.
void anchorPath(std::string& path, std::string_view currentDrive) {
  // An empty path stays empty, so that an unset field does not turn into the root of the current
  // drive.
  if (path.empty()) return;
  if (path.front() == '\\') path.erase(0, 1);
  if (path.find(':') == std::string::npos) path = std::string(currentDrive) + "\\" + path;
}

}  // namespace

// Drops the drive and colon, because the drive is changed by a command of its own: "C:\WORK" gives
// "CD\WORK", and "C:" gives "CD\".
std::string directoryBackHome(std::string_view home) {
  const std::string_view path = home.size() > 2 ? home.substr(2) : std::string_view();
  return path.empty() ? "CD\\" : "CD" + std::string(path);
}

// From drive C:, "D:\TOOLS\" gives "D:" and "CD\TOOLS", while "C:\" gives no drive command and
// "CD\".
DirectoryCommands commandsFor(std::string_view directory, std::string_view currentDrive) {
  DirectoryCommands commands;
  const std::string_view drive = directory.substr(0, 2);
  if (drive.size() == 2 && drive[1] == ':' &&
      !sameDrive(drive[0], currentDrive.empty() ? '\0' : currentDrive[0]))
    commands.drive = std::string(drive);
  std::string_view path = directory.size() >= 2 && directory[1] == ':' ? directory.substr(2) : directory;
  // CD does not take a trailing backslash, except for the root, which the next line puts back.
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  commands.directory = path.empty() ? "CD\\" : "CD" + std::string(path);
  return commands;
}

// Answers nothing when the entry has no program, a parameter is illegal or the command is too
// long; in the last two cases the user has already been told. k serves as both the utility number
// and its string-table entry.
std::optional<CommandList> utilityCommands(WorkflowContext& context, int k) {
  program::StringTable& strings = context.strings();
  auto field = [&](int f) -> std::string& { return strings.field(k, f); };
  const std::string& program = field(utility::kProgram);
  if (program.empty() || program.front() == ' ') return std::nullopt;
  // The lambda returns references, so trimming here and anchoring the paths below change the
  // stored entry itself. Repeating it does no harm, as a path that has its drive is left alone.
  for (int f = utility::kInitialPath; f <= utility::kParameters; ++f) trimTrailing(field(f));
  trimLeading(field(utility::kParameters));

  const std::string& currentDrive = context.files.currentDrive;
  CommandList list;
  std::string& initialPath = field(utility::kInitialPath);
  if (!initialPath.empty()) {
    anchorPath(initialPath, currentDrive);
    const DirectoryCommands change = commandsFor(initialPath, currentDrive);
    list.driveCommand = change.drive;
    list.directoryCommand = change.directory;
  }
  std::string& executePath = field(utility::kExecutePath);
  anchorPath(executePath, currentDrive);
  // No separator is added, so the execute path has to end in a backslash: "C:\UTIL\" and "SORT"
  // with extension "EXE" give "C:\UTIL\SORT.EXE".
  std::string command = executePath + field(utility::kProgram);
  if (!field(utility::kExtension).empty()) command += "." + field(utility::kExtension);

  // A copy, so that the entry keeps its designators for the next run.
  std::string parameters = field(utility::kParameters);
  if (parameters.find('%') != std::string::npos && !expandParameterText(context, parameters, k))
    return std::nullopt;
  // The expansion puts a blank before each word, and the line below adds its own.
  trimLeading(parameters);
  if (!parameters.empty()) command += " " + parameters;
  if (command.size() > kLongestCommand) {
    context.tk().console.print(command);
    ui::keyWait(context.tk(), kCommandTooLong, ui::StatusMode::ErrorAlways);
    return std::nullopt;
  }
  list.command = command;
  list.driveBack = currentDrive;
  list.directoryBack = directoryBackHome(context.home());
  return list;
}

void runUtility(WorkflowContext& context, int item) {
  const int k = item - kFirstUtilityItem + 1;
  if (startsProgramOnBoard(context.strings().field(k, utility::kParameters))) {
    // Through the port the environment holds: closing it around a tool
    // would lose the program's first output.
    terminal::runOnBoard(context.terminal);
    return;
  }
  context.run.pauseFlag = 0;
  if (const std::optional<CommandList> list = utilityCommands(context, k)) {
    if (context.liteMode)
      handOff(context, *list, context.run.pauseFlag);
    else
      runNormalMode(context, *list);
  }
  resetLiteMode(context);
}

std::string centredPrompt(std::string_view prompt) {
  constexpr std::size_t kWidth = 80;
  return ui::centredIn(prompt, kWidth);  // a longer prompt is left whole
}

std::vector<int> runOnLentTerminal(WorkflowContext& context, const std::vector<std::string>& lines,
                                   const std::function<void()>& afterCommands, std::string_view pausePrompt) {
  ui::Toolkit& tk = context.tk();
  // Holds the terminal until the function returns, and so through the pause.
  auto hold = context.commands.holdTerminal();
  // Clearing through the command processor lends the terminal now, so
  // everything up to the end of the pause shows on it.
  context.commands.run("CLS");
  std::vector<int> statuses;
  // An empty line is not run but still gets a 0, so statuses[i] belongs to lines[i]. The CLS above
  // is not counted.
  for (const std::string& line : lines) statuses.push_back(line.empty() ? 0 : context.commands.run(line));
  // Comes before the pause, so that whatever it prints can still be read.
  if (afterCommands) afterCommands();
  if (context.run.pauseFlag == -1) context.host.pause(tk.rows(), centredPrompt(pausePrompt));
  return statuses;
}

void runNormalMode(WorkflowContext& context, const CommandList& list) {
  ui::Toolkit& tk = context.tk();
  // The tools' output stays standing: the work colours come back over it.
  const LentTerminal lent(context, {tk.colours.brightWhite, tk.colours.black, ScreenBack::WorkColours});
  runOnLentTerminal(
      context, {list.driveCommand, list.directoryCommand, list.command, list.driveBack, list.directoryBack});
}

}  // namespace workflow
