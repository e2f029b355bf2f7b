// Starting another program and waiting for it, for the small tools that hand
// a file to a program of the user's choice (the family's editor wrapper).
#pragma once

#include <string>
#include <vector>

namespace platform {

// The program's own arguments in UTF-8, whatever the host's code page.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// A setting of the environment in UTF-8; empty when it is not set.
std::string EnvironmentText(const char* name);

// Runs words[0] (found as the host finds programs) with the other words as
// its arguments, each exactly one, through no shell, and waits for it. Its
// exit code; -1 with `problem` in words when it could not be started.
int RunAndWait(const std::vector<std::string>& words, std::string& problem);

}  // namespace platform
