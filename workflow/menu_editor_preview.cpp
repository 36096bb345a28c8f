// The preview on row 24: the command the shown record would run, with its
// parameter text explained by Describe parameters.
//
// A profile's command comes from its working copy, which belongs to the
// selected profile: the preview builds it for the shown profile with that
// profile's own first source name, and puts back everything the build
// touched (the selection, the sources, the working copy, the derived names
// and the run flags), so looking at a record changes nothing.
#include <utility>

#include "ui/number_text.h"
#include "ui/primitives.h"
#include "menu_editor_layout.h"
#include "template_expansion.h"
#include "workflow/working_copy.h"

namespace workflow {

namespace {

constexpr int kFirstPiece = 3;
constexpr int kLastPiece = 9;
constexpr int kSourcePieceField = 10;
constexpr std::size_t kSourceNameStart = 13;  // field 11, characters 14 to 25
constexpr std::size_t kSourceNameLength = 12;
constexpr std::size_t kSourceCountMark = 25;  // field 11, character 26: "S" one source, "M" several
constexpr int kFirstSavedEntry = program::entry::kWorkingCopy;
constexpr int kLastSavedEntry = program::entry::kObject;

std::string trimmedRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The entries a build of the working copy writes, and the flags its
// designators may set.
class BuildSnapshot {
 public:
  explicit BuildSnapshot(WorkflowContext& context)
      : context_(context),
        selected_(context.settings()[program::setting::kSelectedProfile]),
        run_(context.run),
        liteMode_(context.liteMode) {
    for (int e = kFirstSavedEntry; e <= kLastSavedEntry; ++e)
      for (int f = 1; f <= program::StringTable::kFields; ++f)
        saved_[e - kFirstSavedEntry][f] = context.strings().field(e, f);
  }
  ~BuildSnapshot() {
    context_.settings()[program::setting::kSelectedProfile] = selected_;
    for (int e = kFirstSavedEntry; e <= kLastSavedEntry; ++e)
      for (int f = 1; f <= program::StringTable::kFields; ++f)
        context_.strings().field(e, f) = std::move(saved_[e - kFirstSavedEntry][f]);
    context_.run = std::move(run_);
    context_.liteMode = liteMode_;
    updateDerivedNames(context_);  // the Edit menu's list and output items follow the names again
  }
  BuildSnapshot(const BuildSnapshot&) = delete;
  BuildSnapshot& operator=(const BuildSnapshot&) = delete;

 private:
  WorkflowContext& context_;
  std::int16_t selected_;
  RunState run_;
  bool liteMode_;
  std::array<std::array<std::string, program::StringTable::kFields + 1>,
             kLastSavedEntry - kFirstSavedEntry + 1>
      saved_;
};

// The pieces of the shown profile's command in their order: the program
// without its extension, the source name (or a placeholder for several),
// the switches and the ADDITIONAL DATA piece as the build left it; the
// description that follows explains that field's designators.
std::string profileCommandPrefix(MenuEditor& editor) {
  WorkflowContext& context = editor.context;
  program::StringTable& strings = context.strings();
  const std::string extensions = editor.field(profile::kExtensions);
  BuildSnapshot snapshot(context);
  context.settings()[program::setting::kSelectedProfile] = static_cast<std::int16_t>(editor.entry());
  strings.field(program::entry::kSource, 2) =
      extensions.size() > kSourceNameStart
          ? trimmedRight(extensions.substr(kSourceNameStart, kSourceNameLength))
          : "";
  // A build keeps the pieces an empty order does not fill; here they
  // would be the selected profile's.
  for (int f = kFirstPiece; f <= kSourcePieceField; ++f)
    strings.field(program::entry::kWorkingCopy, f).clear();
  buildWorkingCopy(context, editor.position);

  auto copy = [&](int field) -> const std::string& {
    return strings.field(program::entry::kWorkingCopy, field);
  };
  const int sourcePiece = static_cast<int>(ui::numericValue(copy(kSourcePieceField)));
  const bool oneSource = extensions.size() > kSourceCountMark && extensions[kSourceCountMark] == 'S';

  std::string prefix = copy(kFirstPiece).substr(0, copy(kFirstPiece).find('.'));
  for (int f = kFirstPiece + 1; f <= kLastPiece; ++f) {
    prefix += f == sourcePiece
                  ? (oneSource ? " " + strings.field(program::entry::kSource, 2) : " {SOURCE FILES}")
                  : copy(f);
  }
  return prefix;
}

}  // namespace

void showPreview(MenuEditor& editor) {
  const std::string prefix = editor.mode.profiles
                                 ? profileCommandPrefix(editor)
                                 : editor.field(utility::kExecutePath) + editor.field(utility::kProgram);
  const ParameterDescription description =
      describeParameters(editor.context, editor.field(editor.mode.parameterField), editor.entry(), prefix);
  ui::FastPrint(editor.context.tk(), description.line, kPreviewRow, 1,
                editorColours(editor.context.tk()).preview);
}

}  // namespace workflow
