// The input of a headless run: the key script, carried over the starts of
// one root session, or why it cannot be read.
#include "platform/inputChoice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temporaryDirectory.h"

namespace platform {
namespace {

TEST(InputChoiceTest, HeadlessRunsTakeTheScriptFromWhereTheLastStartLeftIt) {
  testing_support::TemporaryDirectory dir{"zerudaro-input"};
  const std::string progress = dir / "progress";
  // Two of the three keys count as already played, so one step, F3, must be left below.
  std::ofstream(progress) << "2\n";
  InputSettings settings;
  settings.keys = "F1 F2 F3";
  settings.keysProgress = progress;
  auto choice = ChooseInput(settings, nullptr);
  ASSERT_TRUE(choice) << choice.Error().message;
  ASSERT_NE(choice->script, nullptr);
  // script is a second pointer to the object that input owns, so it must not be used after input
  // is gone.
  EXPECT_EQ(choice->script, choice->input.get());
  EXPECT_EQ(choice->script->StepsLeft(), 1u);
  EXPECT_EQ(choice->keysProgressPath, progress);
  EXPECT_NE(choice->speaker, nullptr);

  // Clears the keys given directly, so that the script has to come from the missing file.
  settings.keys.reset();
  settings.keysFile = dir / "missing";
  const auto failed = ChooseInput(settings, nullptr);
  ASSERT_FALSE(failed);
  EXPECT_NE(failed.Error().message.find("The key script cannot be read"), std::string::npos) << failed.Error().message;
}

TEST(InputChoiceTest, TheEscTimeoutSetting) {
  // An absent setting gives the default, while an empty one is refused below.
  EXPECT_EQ(EscTimeoutMs(std::nullopt).Value(), kEscTimeoutMs);
  EXPECT_EQ(kEscTimeoutMs, 25);
  EXPECT_EQ(EscTimeoutMs("40").Value(), 40);
  EXPECT_EQ(EscTimeoutMs("1").Value(), 1);
  EXPECT_EQ(EscTimeoutMs("1000").Value(), 1000);
  // 0 and 1001 lie just outside the range. "25ms" and " 25" show that the whole text must be the
  // number, with no unit or blank skipped.
  for (const char* refused : {"", "0", "1001", "25ms", "-5", " 25", "x"}) {
    const auto got = EscTimeoutMs(refused);
    ASSERT_FALSE(got) << refused;
    EXPECT_NE(got.Error().message.find("QEL_ESC_TIMEOUT must be a number of milliseconds from 1 to 1000"),
              std::string::npos)
        << got.Error().message;
  }
}

}  // namespace
}  // namespace platform
