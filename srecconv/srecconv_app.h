#pragma once
// The converter program: name from the command tail or the prompt, the
// banner, then every S1/S9 record of the input converted into the output.
// File errors, and an input without a record to convert, end it with a
// message on standard error naming the file and the error, and exit status
// 1; a write that fails is never left silent. On a terminal the message
// waits for Enter, since the caller's screen may come back at once.
namespace srecconv {

int runSrecconv(int argc, const char* const* argv);

}  // namespace srecconv
