// A star is on disk by the end of the frame that earned it: an app killed a frame later (a crash,
// a phone that ends it, SIGKILL) loses nothing at the next start.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/engine/settings_files.h"
#include "tests/support/child_process.h"
#include "tests/support/practice_harness.h"

namespace {

constexpr const char* kStarKey = "Menu4_1_2_Unlock_Count";

// Answers unit 4_1 level 2's first question ("800 ÷ 2") right, waits for its star, plays one more
// frame and is killed.
int EarnAStarAndDie(const std::string& settingsPath) {
  engine::Harness::Options options;
  options.settingsPath = settingsPath;
  tests::PracticeHarness p(std::move(options));
  p.OpenLevel(4, 1, 2);
  const std::string question = p.h.TextOf("Canvas/NomalMode/Figure/Question");
  constexpr std::string_view kDivided = " ÷ ";
  const size_t sign = question.find(kDivided);
  if (sign == std::string::npos) return 2;
  const int quotient = std::stoi(question.substr(0, sign)) / std::stoi(question.substr(sign + kDivided.size()));
  for (const char digit : std::to_string(quotient)) {
    if (!p.h.Tap(std::string("Canvas/NomalMode/Keypad/") + digit)) return 3;
    p.h.Wait(0.25);
  }
  if (!p.h.Tap("Canvas/NomalMode/KakuninnButton")) return 3;
  for (int frame = 0; p.h.Settings().GetInt(kStarKey) == 0; ++frame) {
    if (frame == 600) return 4;
    p.h.Frames(1);
  }
  p.h.Frames(1);
  ::raise(SIGKILL);
  return 5;
}

TEST(StarOnDisk, AStarEarnedIsOnDiskWhenTheAppIsKilledAFrameLater) {
  const std::filesystem::path folder = NewFolder("star_on_disk_test");
  ASSERT_FALSE(folder.empty());
  const std::string path = (folder / "settings.txt").string();
  tests::ChildProcess app([&] { return EarnAStarAndDie(path); });
  EXPECT_EQ(app.End(), "signal 9") << app.Output();
  EXPECT_EQ(OpenSettings(path).GetInt(kStarKey), 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
