// The tone log that headless runs leave for end-to-end tests.
#include "platform/testServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temporaryDirectory.h"

namespace platform {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ToneLogSpeakerTest, AppendsEachToneAsALineToWhatTheFileHeld) {
  testing_support::TemporaryDirectory dir;
  const std::string path = dir / "tones";
  // The unnamed stream closes at the end of this statement, so the old line is in the file before
  // the speaker gets the path.
  std::ofstream(path) << "100 1\n";
  ToneLogSpeaker speaker(path);
  speaker.Tone(440, 10);
  speaker.Tone(262, 50);
  // The speaker is still alive here, so both tones must have reached the file already.
  EXPECT_EQ(ReadAll(path), "100 1\n440 10\n262 50\n");
}

}  // namespace
}  // namespace platform
