// The TOML source of a program description to the stored image that the
// description writer turns into bytes. Every member is checked against its
// type, range and capacity, and the whole description against what the input
// system can use (authoringChecks.h); the first fault throws a SourceFailure
// naming the file, the line and the member.
#pragma once

#include <string>
#include <vector>

#include <toml++/toml.h>

#include "description/descriptionImage.h"

namespace inpc {

struct SourceError;

struct CompileOptions {
  bool early = false;  // the early layout whatever the source says
  // Where the warnings go (members kept because older descriptions rely on
  // them); none are collected when empty.
  std::vector<SourceError>* warnings = nullptr;
};

description::DescriptionImage CompileSource(const std::string& text, const std::string& fileName,
                                            const CompileOptions& options = {});

// Parses TOML, turning a syntax error into a SourceFailure.
toml::table ParseToml(const std::string& text, const std::string& fileName);

}  // namespace inpc
