// Fuzz target: arbitrary bytes as the file a child attaches as the root
// memory. Only a file of exactly the block's size (this user's, mode 0600)
// is attached; whatever it holds, the block's fields, the hand-back command
// and its split read within the memory and within their capacities.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/rootMemory.h"
#include "root/handBackArea.h"
#include "root/rootBlock.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

struct Folder {
  std::string path;
  Folder() {
    char name[] = "/tmp/zerudaro-root-fuzz-XXXXXX";
    Check(::mkdtemp(name) != nullptr);
    path = std::string(name) + "/memory";
  }
  ~Folder() {
    ::unlink(path.c_str());
    ::rmdir(path.substr(0, path.rfind('/')).c_str());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  // Inputs shorter than the block are spread over it, so that its far
  // fields are reached; the size test sees the exact input length too.
  const bool exact = size > 0 && (data[0] & 1) != 0;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!exact && !bytes.empty()) {
    std::string spread(platform::RootMemory::kSize, '\0');
    for (size_t i = 0; i < spread.size(); ++i) spread[i] = bytes[(i * 7919) % bytes.size()];
    bytes = spread;
  }
  const int fd = ::open(folder.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  Check(fd >= 0);
  Check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
  ::close(fd);

  platform::RootMemory memory = platform::RootMemory::Attach(folder.path);
  Check(memory.Shared() == (bytes.size() == platform::RootMemory::kSize));
  if (!memory.Shared()) return 0;
  if (auto block = root::RootBlock::Find(memory)) {
    using root::RootBlock;
    Check(block->Get(RootBlock::message).Length() <= 80);
    Check(block->Get(RootBlock::programName).Length() <= 64);
    Check(block->Get(RootBlock::dataFileName).Length() <= 80);
    Check(block->Get(RootBlock::programDirectory).Length() <= 64);
    Check(block->Get(RootBlock::dataDirectory).Length() <= 64);
    Check(block->Get(RootBlock::handBackTime).Length() <= 10);
    (void)block->Get(RootBlock::returnMarker);
    (void)block->Get(RootBlock::metricUnits);
    block->SetHandBackPosition(1, 1, 1);
  }
  if (const auto text = root::LeftCommandText(memory)) {
    Check(text->size() <= root::kCommandTextCapacity);
    const root::HandBackCommand command = root::SplitCommandText(*text);
    Check(command.program.size() + command.argument.size() <= text->size());
  }
  return 0;
}
