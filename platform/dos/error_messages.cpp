/*
 * Looks up an error number in kErrorMessages and gives its kind and its text, which is put
 * together from a part before, the device or configuration path, and a part after.
 */
#include "platform/dos/error_messages.h"

#include <algorithm>

namespace platform::dos {

namespace {
const ErrorMessage* find(int number) {
  const auto* it = std::find_if(kErrorMessages.begin(), kErrorMessages.end(),
                                [number](const ErrorMessage& m) { return m.number == number; });
  return it == kErrorMessages.end() ? nullptr : it;
}
}  // namespace

ErrorKind errorKind(int number) {
  const ErrorMessage* m = find(number);
  // A number that is not in the table counts as Fatal, which agrees with the text errorMessage()
  // gives for it.
  return m ? m->kind : ErrorKind::Fatal;
}

std::string errorMessage(int number, std::string_view device, std::string_view configurationPath) {
  const ErrorMessage* m = find(number);
  if (m == nullptr) return "Error Number " + std::to_string(number) + " occurred.  Press any key to exit KORVIDANE.";
  if (m->kind == ErrorKind::Silent) return {};
  std::string text(m->before);
  text += m->namesConfiguration ? configurationPath : device;
  text += m->after;
  return text;
}

}  // namespace platform::dos
