// The TOML source of a program description to the stored image that the
// description writer turns into bytes. Every member is checked against its
// type, range and capacity; the first fault throws a SourceFailure naming
// the file, the line and the member.
#pragma once

#include <string>

#include <toml++/toml.h>

#include "description/descriptionImage.h"

namespace inpc {

struct CompileOptions {
  bool early = false;  // the early layout whatever the source says
};

description::DescriptionImage CompileSource(const std::string& text, const std::string& fileName,
                                            const CompileOptions& options = {});

// Parses TOML, turning a syntax error into a SourceFailure.
toml::table ParseToml(const std::string& text, const std::string& fileName);

}  // namespace inpc
