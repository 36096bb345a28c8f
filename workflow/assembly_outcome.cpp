#include "assembly_outcome.h"

#include <array>
#include <cctype>

namespace workflow {

namespace {

constexpr int kFatalStatus = 255;
constexpr std::size_t kStatusWidth = 80;
constexpr std::string_view kContinue = ".  Press ANY KEY to continue.";
constexpr std::array<std::string_view, 3> kOwnAssemblers = {"xasm", "xasm01", "xasm11"};
constexpr std::string_view kWarningsLine = "number of warnings";

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string counted(int n, std::string_view what) {
  return std::to_string(n) + " " + std::string(what) + (n == 1 ? "" : "s");
}

std::string whatFailed(const AssemblyOutcome& outcome) {
  if (!outcome.ownAssembler) return "The assembler ended with status " + std::to_string(outcome.status);
  if (outcome.status == kFatalStatus) return "Fatal error in the assembly";
  return std::to_string(outcome.status) + " error(s) in the assembly";
}

}  // namespace

bool isOwnAssembler(std::string_view program) {
  const std::size_t start = program.find_last_of("\\/:");
  std::string_view name = start == std::string_view::npos ? program : program.substr(start + 1);
  name = name.substr(0, name.find('.'));
  const std::string stem = lowerCase(name);
  for (std::string_view own : kOwnAssemblers)
    if (stem == own) return true;
  return false;
}

std::optional<int> listedWarningCount(std::string_view listText) {
  const std::string lower = lowerCase(listText);
  const std::size_t at = lower.rfind(kWarningsLine);
  if (at == std::string::npos) return std::nullopt;
  std::size_t k = at + kWarningsLine.size();
  while (k < lower.size() && lower[k] == ' ') ++k;
  if (k == lower.size() || !std::isdigit(static_cast<unsigned char>(lower[k]))) return std::nullopt;
  int count = 0;
  for (; k < lower.size() && std::isdigit(static_cast<unsigned char>(lower[k])) && count < 100000; ++k)
    count = count * 10 + (lower[k] - '0');
  return count;
}

std::string assemblyFailureMessage(const AssemblyOutcome& outcome, std::string_view listPath) {
  const std::string what = whatFailed(outcome);
  if (listPath.empty()) return what + std::string(kContinue);
  std::string message = what + ": see " + std::string(listPath) + std::string(kContinue);
  if (message.size() > kStatusWidth) {
    // A long path gives way to the list file's own name.
    const std::size_t cut = listPath.find_last_of("\\:");
    message = what + ": see " + std::string(listPath.substr(cut == std::string_view::npos ? 0 : cut + 1)) +
              std::string(kContinue);
  }
  return message;
}

std::string assemblySuccessMessage(const AssemblyOutcome& outcome) {
  std::string message = outcome.ownAssembler ? "Assembled: " + counted(0, "error")
                                             : "The assembler ended with status 0";
  if (outcome.ownAssembler && outcome.warnings) message += ", " + counted(*outcome.warnings, "warning");
  if (!outcome.objectName.empty())
    message += outcome.objectWritten ? "; " + outcome.objectName + " written"
                                     : "; no " + outcome.objectName + " was written";
  return message + ".";
}

}  // namespace workflow
