#pragma once
// The converter program: name from the command tail or the prompt, the
// banner, then every S1/S9 record of the input converted into the output.
// File errors end it with a message on standard error naming the file and
// the error, and exit status 1; a write that fails is never left silent.
namespace srecconv {

int runSrecconv(int argc, const char* const* argv);

}  // namespace srecconv
