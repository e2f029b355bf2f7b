// Descriptions built in code for the tests: small valid images of both
// layouts, their bytes through the writer, readers over them, and files that
// count their reads or fail.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "description/descriptionFile.h"
#include "description/descriptionImage.h"
#include "description/descriptionReader.h"

namespace description_test {

using namespace description;

HeaderImage CurrentHeader();
HeaderImage EarlyHeader();
FieldImage Field(const std::string& name, uint8_t column, uint8_t row);
ScreenImage Screen(const std::string& title, int fieldCount);
// A valid image: the screen count (current) or trailer (early) set to fit.
DescriptionImage Image(HeaderImage header, std::vector<ScreenImage> screens);
DescriptionImage CurrentImage(int screens = 2, int fieldsPerScreen = 3);
DescriptionImage EarlyImage(int screens = 2, int fieldsPerScreen = 3);

// The writer's bytes; the test fails when the image is not valid.
std::vector<uint8_t> Bytes(const DescriptionImage& image);
std::vector<uint8_t> Bytes(std::initializer_list<int> bytes);

// Reads from memory and counts the block reads.
class CountingFile final : public DescriptionFile {
 public:
  explicit CountingFile(std::vector<uint8_t> bytes, int* reads) : file_(std::move(bytes)), reads_(reads) {}
  platform::DosStatus Seek(int32_t offset) override { return file_.Seek(offset); }
  platform::DosResult<size_t> Read(std::span<uint8_t> destination) override {
    ++*reads_;
    return file_.Read(destination);
  }
  platform::DosResult<int32_t> Size() override { return file_.Size(); }

 private:
  MemoryDescriptionFile file_;
  int* reads_;
};

// Answers every read with a DOS error.
class FailingFile final : public DescriptionFile {
 public:
  platform::DosStatus Seek(int32_t) override { return platform::DosOk(); }
  platform::DosResult<size_t> Read(std::span<uint8_t>) override { return platform::DosError::kReadFault; }
  platform::DosResult<int32_t> Size() override { return 5000; }
};

// A reader open on the bytes, named TEST.INP, at offset 0 and nothing read yet.
std::unique_ptr<DescriptionReader> ReaderOn(std::vector<uint8_t> bytes, int* reads = nullptr);

}  // namespace description_test
