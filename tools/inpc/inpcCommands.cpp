#include "inpcCommands.h"

#include <memory>

#include "description/descriptionFile.h"
#include "description/descriptionReader.h"
#include "descriptionImageReader.h"
#include "descriptionWriter.h"
#include "memberFile.h"
#include "sourceTable.h"
#include "writeSource.h"

namespace inpc {

std::vector<uint8_t> CompileToBytes(const std::string& source, const std::string& fileName, const CompileOptions& options) {
  const description::DescriptionImage image = CompileSource(source, fileName, options);
  auto bytes = inpc::WriteDescription(image);
  if (!bytes) throw SourceFailure({fileName, 0, 0, "", bytes.Error().message});
  return std::move(bytes).Value();
}

description::DescriptionResult<description::DescriptionImage> ReadImage(const std::string& bytes, const std::string& fileName) {
  description::DescriptionReader reader;
  reader.Open(std::make_unique<description::MemoryDescriptionFile>(std::vector<uint8_t>(bytes.begin(), bytes.end())), fileName);
  return inpc::ReadDescriptionImage(reader);
}

description::DescriptionResult<std::string> DecompileBytes(const std::string& bytes, const std::string& fileName) {
  auto image = ReadImage(bytes, fileName);
  // A read error is passed on unchanged; source text is made only from an image that was read.
  if (!image) return image.Error();
  return WriteSource(image.Value(), fileName);
}

std::vector<uint8_t> CompileMemberFile(const std::string& source, const std::string& fileName) {
  return WriteMemberFile(ReadMemberSource(source, fileName));
}

}  // namespace inpc
