// The words of the host printers' reports, the same on every host, so that a
// printout that fails is told alike wherever it runs.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// "PRINTER ERROR: " and the text.
std::string PrinterProblem(std::string_view text);
// The spool could not take the printout (error: an errno value).
std::string NoRoomProblem(int error);
// "N second(s)" for a timeout, rounded up.
std::string SecondsText(int timeoutMs);
// A command that was stopped: by Esc when cancelled, else by the timeout.
std::string StoppedJobProblem(const std::string& name, bool cancelled, int timeoutMs);
// A command that finished badly (how: " exited with status 1"), with the
// first line of its error output when it wrote one.
std::string FailedJobProblem(const std::string& name, const std::string& how, std::FILE* errors);

}  // namespace platform
