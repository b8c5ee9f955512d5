// Star counting: each counted answer's stored count, the flight and its input lock at stars 1 to
// 4, the completion at the fifth, and silence from the sixth on.
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/text.h"
#include "shell/managers/congratulation_dialog_manager.h"
#include "shell/managers/star_unlock_manager.h"
#include "tests/support/practice_harness.h"

namespace {

constexpr const char* kText = "次の練習ができるようになりました。";

int LitStars() {
  engine::SceneObject& panel = CStarUnlockManager::Instance()->Object();
  int lit = 0;
  for (int slot = 0; slot < 5; ++slot) lit += panel.Child(slot)->Child(0)->LocalScale().x > 0.5f ? 1 : 0;
  return lit;
}

TEST(StarCounting, StoresEveryStarAndCompletesTheLevelAtExactlyFive) {
  struct Case {
    int level, storedBefore;
    bool flies;      // sparkle, star flight and 1.3 s of locked input
    bool completes;  // level flag, dialog, next-stage sound
  };
  const Case cases[] = {
      {1, 0, true, false}, {1, 3, true, false},  {1, 4, false, true},
      {2, 4, false, true}, {2, 5, false, false}, {2, 7, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " from " + std::to_string(c.storedBefore));
    tests::PracticeHarness p;
    const std::string level = "Menu4_2_" + std::to_string(c.level);
    p.h.Settings().SetInt(level + "_Unlock_Count", c.storedBefore);
    p.h.Settings().SetInt("Menu4_2_1_Unlock", c.level == 2 ? 1 : 0);
    p.Open(4, 2);
    p.StartLevel(c.level);
    EXPECT_EQ(LitStars(), std::min(c.storedBefore, 5));
    p.h.Sounds().Clear();

    p.Controller().UnlockCheck(kText);
    EXPECT_EQ(p.h.Settings().GetInt(level + "_Unlock_Count"), c.storedBefore + 1);
    EXPECT_EQ(p.h.Settings().GetInt(level + "_Unlock"), c.completes ? 1 : 0);
    EXPECT_EQ(p.h.Settings().HasKey("Menu4_2_Unlock"), c.completes && c.level == 1);
    EXPECT_EQ(p.h.Sounds().PlayCount("Raw/kira"), c.flies ? 1 : 0);
    EXPECT_EQ(p.h.Sounds().PlayCount("Raw/next_stage"), c.completes ? 1 : 0);
    EXPECT_EQ(CCongratulationDialogManager::Instance()->m_bDialogShow, c.completes);
    if (c.completes) {
      EXPECT_EQ(LitStars(), 5);
      EXPECT_EQ(CCongratulationDialogManager::Instance()
                    ->Object()
                    .Child(1)
                    ->Child(1)
                    ->GetComponent<engine::Text>()
                    ->GetText(),
                kText);
    }
    EXPECT_EQ(p.Controller().IsAnimation(), c.flies);
    p.h.Wait(1.25);
    EXPECT_EQ(p.Controller().IsAnimation(), c.flies);
    p.h.Wait(0.1);
    EXPECT_FALSE(p.Controller().IsAnimation());
  }
}

// A hand-edited count out of range: the largest integer stays the largest and counts silently;
// a count below 0 counts as none, so the next answer earns the first star.
TEST(StarCounting, AStoredCountOutOfRangeNeitherOverflowsNorGoesBelowNone) {
  struct Case {
    int stored, after;
    bool flies;
  };
  const Case cases[] = {{INT_MAX, INT_MAX, false}, {INT_MAX - 1, INT_MAX, false}, {-5, 1, true}, {INT_MIN, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    tests::PracticeHarness p;
    p.h.Settings().SetInt("Menu4_2_1_Unlock_Count", c.stored);
    p.Open(4, 2);
    p.StartLevel(1);
    EXPECT_EQ(LitStars(), c.flies ? 0 : 5);
    p.h.Sounds().Clear();
    p.Controller().UnlockCheck(kText);
    EXPECT_EQ(p.h.Settings().GetInt("Menu4_2_1_Unlock_Count"), c.after);
    EXPECT_EQ(p.h.Sounds().PlayCount("Raw/kira"), c.flies ? 1 : 0);
    EXPECT_FALSE(CCongratulationDialogManager::Instance()->m_bDialogShow);
    EXPECT_FALSE(p.h.Settings().HasKey("Menu4_2_1_Unlock"));
    p.h.Wait(1.4);
    EXPECT_EQ(LitStars(), c.flies ? 1 : 5);
    for (const engine::LogRecord& r : p.h.Log().Records())
      EXPECT_EQ(r.text.find("no star"), std::string::npos) << r.text;
  }
}

}  // namespace
