#include "designators.h"

#include <algorithm>
#include <cctype>

#include "files/file_selector.h"
#include "parameter_box.h"

namespace workflow {

namespace {

// Every designator a profile may use occurs in this text.
constexpr std::string_view kProfileDesignators = "%O%L%O.%L.%LM%NM%W";

// Both ends of the range belong to the profiles.
bool isProfileRecord(int record) {
  return record >= program::entry::kFirstProfile && record <= program::entry::kLastProfile;
}

std::string upperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Strips blanks only, at both ends; a text of nothing but blanks gives an empty string.
std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Without a blank, find gives npos and substr returns the whole text.
std::string firstWord(const std::string& names) { return names.substr(0, names.find(' ')); }

// The stem of `name` followed by e; an e of fewer than 2 characters gives
// the bare stem.
std::string withNewExtension(const std::string& name, std::string_view e) {
  // The extension arrives with its dot: PROG.ASM with ".LST" gives PROG.LST, while "." alone has
  // one character and gives PROG.
  return stemOf(name) + (e.size() < 2 ? std::string() : std::string(e));
}

// The names a letter of %S, %L, %O stands for.
std::string namesFor(WorkflowContext& context, char letter) {
  program::StringTable& strings = context.strings();
  switch (letter) {
    case 'S':
      return strings.field(program::entry::kSource, 2);
    case 'L':
      return strings.field(program::entry::kList, 2);
    default:
      return strings.field(program::entry::kObject, 2);
  }
}

// %S / %S. / %\S and their list and object forms; `d` is the designator.
std::string nameDesignator(WorkflowContext& context, const std::string& word, const std::string& d) {
  // The backslash form moves the letter one place on: "%\S" has it at index 2, "%S" at index 1.
  const bool withDirectory = d[1] == '\\';
  const char letter = withDirectory ? d[2] : d[1];
  const std::string names = namesFor(context, letter);
  if (!withDirectory) {
    if (d.size() == 2) return names;
    return withNewExtension(firstWord(names), std::string_view(word).substr(2));
  }
  const std::string& directory = context.strings().field(program::entry::kSource, 1);
  // The designator holds three characters at most, so the dot of "%\S.LST" shows only in the word
  // itself. Its extension starts at index 3, against 2 for "%S.LST".
  if (word.find('.') != std::string::npos)
    return directory + withNewExtension(firstWord(names), std::string_view(word).substr(3));
  return directory + names;
}

std::string pickFile(WorkflowContext& context, int record) {
  RunState& run = context.run;
  run.browseOverride = context.strings().field(record, 2);
  std::string directory = run.browseOverride;
  if (directory.empty()) directory = context.files.currentDrive + "\\";  // a parameter's pick starts at the root
  const files::FileRequest request{directory, "*" + run.parameterExtension, std::string(kParameterLabel)};
  std::string chosen = files::browseForFile(context.tk(), context.files, request);
  run.browseOverride.clear();
  return chosen;
}

// C:\SRC\PROG.ASM gives the directory C:\SRC\, with its backslash, and the name PROG.ASM. A path
// without a backslash changes nothing.
void makeCurrentSource(WorkflowContext& context, const std::string& path) {
  const std::size_t slash = path.rfind('\\');
  if (slash == std::string::npos) return;
  context.strings().field(program::entry::kSource, 1) = path.substr(0, slash + 1);
  context.strings().field(program::entry::kSource, 2) = path.substr(slash + 1);
}

}  // namespace

std::string stemOf(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

std::string withoutExtension(std::string_view path) {
  const std::size_t slash = path.rfind('\\');
  // The search for the dot starts behind the last backslash, so C:\V1.2\PROG.ASM becomes
  // C:\V1.2\PROG and not C:\V1.
  const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.find('.', start);
  return std::string(path.substr(0, dot));
}

bool startsProgramOnBoard(std::string_view parameters) {
  for (std::size_t at = 0; at < parameters.size();) {
    const std::size_t start = parameters.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(parameters.find(' ', start), parameters.size());
    if (upperCase(std::string(parameters.substr(start, end - start))) == "%G") return true;
    at = end;
  }
  return false;
}

bool expandDesignator(WorkflowContext& context, std::string& word, int record) {
  if (word.empty() || word.front() != '%') return true;
  word = upperCase(word);
  const std::string t = trimmed(word);
  RunState& run = context.run;
  if (t == "%W") {
    word.clear();
    run.pauseFlag = -1;
    return true;
  }
  if (t == "%G") {  // acted on by the run itself; it stands for no text
    word.clear();
    return true;
  }
  if (t == "%LM" || t == "%NM") {
    word.clear();
    context.liteMode = t == "%LM";
    return true;
  }
  if (t.starts_with("%%")) {
    word.erase(0, 1);
    return true;
  }
  if (isProfileRecord(record) && kProfileDesignators.find(t) == std::string_view::npos) {
    word.clear();
    return true;
  }

  std::string suffix;
  const std::size_t s = word.find_first_of("=-");
  if (s != std::string::npos) {
    suffix = word.substr(s);
    word.resize(s);
  }
  const std::string d = t.substr(0, 3);
  bool picked = false;
  if (d == "%S" || d == "%S." || d == "%\\S" || d == "%L" || d == "%L." || d == "%\\L" || d == "%O" ||
      d == "%O." || d == "%\\O") {
    word = nameDesignator(context, word, d);
  } else if (d == "%F" || d == "%F." || d == "%F-" || d == "%F=") {
    if (d == "%F.") {
      const std::string e = word.substr(2);
      run.parameterExtension = e.size() < 2 ? ".*" : e;
    }
    word = pickFile(context, record);
    if (suffix.find('-') != std::string::npos) word = withoutExtension(word);
    picked = !word.empty();
  } else if (d == "%P") {
    word = parameterBox(context, record);
  } else {
    return word.find('%') == std::string::npos;
  }
  if (picked && suffix.find('=') != std::string::npos) makeCurrentSource(context, word);
  return true;
}

}  // namespace workflow
