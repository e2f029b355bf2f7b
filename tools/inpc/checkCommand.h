// inpc check DESCRIPTION.INP DATAFILE... [--units english|metric] [--json]
// [-j N]: the data files checked, N at a time, each file's faults written in
// the order of the arguments.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace inpc {

inline constexpr int kCheckPassed = 0;
inline constexpr int kCheckFaults = 1;
inline constexpr int kCheckUnreadable = 2;  // also a wrong command line

// `arguments` are those after "check". The faults go to `out`, the files
// that cannot be read and a wrong command line to `err`. The exit code:
// 0 when every file passes, 1 when any has a fault, 2 when the description
// or a file cannot be read (the other files are still checked).
int RunCheckCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace inpc
