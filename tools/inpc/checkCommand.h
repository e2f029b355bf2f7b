// inpc check DESCRIPTION.INP DATAFILE... [--units english|metric] [--json]
// [-j N]: the data files checked, at most N at a time, each file's faults
// written in the order of the arguments.
#pragma once

#include <cstdint>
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

// How many files are checked at a time, at most `most`: as many as the work
// needs, one for each 64 KiB of files (a file counting as 4 KiB at least),
// since starting a thread costs more than checking a few small files.
size_t JobsFor(const std::vector<uint64_t>& fileBytes, size_t most);
// Whether the sizes of `files` files can make JobsFor less than `most`: with
// 16 files a job or more they cannot, and need not be looked up.
bool JobsDependOnSizes(size_t files, size_t most);

}  // namespace inpc
