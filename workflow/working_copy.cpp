/*
 * Prepares the assembler's command line in two stages. buildWorkingCopy lays the profile's parts
 * out as ordered pieces in the working-copy entry, and assembleCommandLine later joins them. The
 * source name is filled in at the second stage, so a new current source needs no rebuild.
 */
#include "workflow/working_copy.h"

#include <sstream>

#include "ui/number_text.h"
#include "profile_record.h"
#include "template_expansion.h"

namespace workflow {

namespace {

// The pieces are fields 3 to 9; field 10 holds the number of the one that stands for the source.
constexpr int kFirstPiece = 3;
constexpr int kPieces = 7;
constexpr int kSourcePieceField = 10;

}  // namespace

// The pair is two words, on then off: "-L -N" gives "-L" or "-N". A missing word comes back empty.
std::string switchWord(const std::string& pair, bool on) {
  std::istringstream words(pair);
  std::string first, second;
  words >> first >> second;
  return on ? first : second;
}

void buildWorkingCopy(WorkflowContext& context, int n) {
  program::StringTable& strings = context.strings();
  const int record = profileEntry(n);
  auto copy = [&](int field) -> std::string& { return strings.field(program::entry::kWorkingCopy, field); };
  auto profileField = [&](int field) -> const std::string& { return strings.field(record, field); };

  copy(1) = profileField(profile::kTitle);
  // Set before updateDerivedNames, so that the call sees the new profile's extensions.
  copy(11) = profileField(profile::kExtensions);
  updateDerivedNames(context);
  copy(2) = profileField(profile::kAssemblerPath);

  const std::string& order = profileField(profile::kOrder);
  if (order.empty()) return;
  for (int r = 1; r <= kPieces; ++r) {
    // Positions beyond the end of the order read as '\0' and fall to the default, which clears
    // pieces left from another profile.
    const char letter = r <= static_cast<int>(order.size()) ? order[static_cast<std::size_t>(r - 1)] : '\0';
    const int f = r + 2;
    switch (letter) {
      case 'A':
        copy(kFirstPiece) = profileField(profile::kAssemblerProgram);
        break;
      case 'B':
        copy(f) = strings.field(program::entry::kSource, 1);
        copy(kSourcePieceField) = " " + std::to_string(f);
        break;
      case 'C':
      case 'D':
      case 'E':
      case 'F': {
        // Letters C to F number the switches 0 to 3: E is 2, so it takes switch pair field 7.
        const int k = letter - 'C';
        const bool on = context.settings()[program::setting::kFirstSwitch + k] == 1;
        const std::string word = switchWord(profileField(profile::kFirstSwitchPair + k), on);
        copy(f) = word.empty() ? std::string() : " " + word;
        break;
      }
      case 'G': {
        std::string data = profileField(profile::kAdditionalData);
        // Expanded text already has a blank before each word; plain text is given one below.
        if (data.find('%') != std::string::npos) {
          if (!expandParameterText(context, data, record)) return;
          copy(f) = data;
        } else {
          copy(f) = " " + data;
        }
        break;
      }
      default:
        copy(f).clear();
    }
  }
}

std::string assembleCommandLine(const program::StringTable& strings) {
  auto copy = [&](int field) -> const std::string& {
    return strings.field(program::entry::kWorkingCopy, field);
  };
  // The piece named here is replaced by the source name, and what the field itself holds is not
  // printed.
  const int sourcePiece = static_cast<int>(ui::numericValue(copy(kSourcePieceField)));
  std::string line = copy(2);
  for (int f = kFirstPiece; f < kFirstPiece + kPieces; ++f)
    line += f == sourcePiece ? " " + strings.field(program::entry::kSource, 2) : copy(f);
  if (redirectsOutput(copy(11))) line += " > " + strings.field(program::entry::kList, 2);
  return line;
}

}  // namespace workflow
