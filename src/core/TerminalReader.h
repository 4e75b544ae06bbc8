#pragma once
// `krq7-editor --set-service-code`: the service code read twice from standard
// input (without echo on a terminal, which gets its echo back even when a
// signal ends the program at the prompt) and stored. Only main() calls it.
#include <cstdio>

namespace ServiceCode {

// Reads the code twice from `in`, stores it when both are the same 8 digits,
// and returns the exit status; prompts and messages go to `messages`.
// `extraArgs` is the number of arguments after the option: the code is never
// taken from the command line.
int SetFromInput(int extraArgs, std::FILE* in, std::FILE* messages);

}  // namespace ServiceCode
