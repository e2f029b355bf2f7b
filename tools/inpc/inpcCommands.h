// The commands of inpc as functions from input bytes to output bytes, so that
// the tests and the fuzz target run exactly what the command line runs.
#pragma once

#include <string>
#include <vector>

#include "compileSource.h"
#include "description/descriptionError.h"
#include "description/descriptionImage.h"

namespace inpc {

// The .INP bytes of a source; throws SourceFailure (also for what the writer
// refuses, then without a line).
std::vector<uint8_t> CompileToBytes(const std::string& source, const std::string& fileName,
                                    const CompileOptions& options = {});

// The stored image of .INP bytes; an error names the file.
description::DescriptionResult<description::DescriptionImage> ReadImage(const std::string& bytes,
                                                                        const std::string& fileName);

// The TOML source of .INP bytes, or the reader's error.
description::DescriptionResult<std::string> DecompileBytes(const std::string& bytes, const std::string& fileName);

// The .FIL bytes of a member source; throws SourceFailure.
std::vector<uint8_t> CompileMemberFile(const std::string& source, const std::string& fileName);

}  // namespace inpc
