// Turning a template text (a utility's PARAMETERS, a profile's ADDITIONAL
// DATA) into command text, word by word through the designators, and the
// profile editor's reading of it: each word explained, the run flags it
// sets listed at the end of the line.
#pragma once

#include <string>
#include <string_view>

#include "workflow/workflow_context.h"

namespace workflow {

inline constexpr int kDescriptionWidth = 80;

// On success `text` becomes its expansion, each word behind a blank. An
// undefined designator shows "Illegal parameter in:  " with the record's
// title, leaves the text as it was and answers false.
bool expandParameterText(WorkflowContext& context, std::string& text, int record);

// The "Illegal parameter in:  ..." prompt for a record's title.
std::string illegalParameterPrompt(std::string_view title);

struct ParameterDescription {
  std::string line;  // 80 characters
  bool valid = true;
  std::string invalidWord;
  int invalidColumn = 0;  // of the first invalid word in the text, from 1
};

// `prefix` is the command the parameters follow (the caller's). Selected
// and prompted designators are labelled, run flags listed right-aligned;
// for a utility every other word is expanded (never by asking the user),
// a profile's words are shown as they stand.
ParameterDescription describeParameters(WorkflowContext& context, std::string_view text, int record,
                                        std::string_view prefix);

}  // namespace workflow
