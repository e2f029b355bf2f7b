// inpc export, import and diff: data files read and written without the
// screen, their values named by the description.
//
//   inpc export DESCRIPTION.INP DATAFILE [--format json|csv|lines] [-o OUT]
//   inpc import DESCRIPTION.INP IN [-o DATAFILE] [--no-check]
//   inpc diff DESCRIPTION.INP A B [--json]
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace inpc {

// `arguments` are those after the command's name. What the command writes
// without -o goes to `out`, the faults and a wrong command line to `err`.
// Exit codes: 0 done (diff: the values are the same), 1 faults, nothing
// written (diff: the values differ), 2 a file cannot be read or a wrong
// command line.
int RunExportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int RunImportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int RunDiffCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace inpc
