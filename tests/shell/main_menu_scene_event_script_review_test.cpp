// The store review request at the end of the chapter menu's opening: 10 cleared units, a whole
// day after "また今度", never again after "評価"; an unreadable stored time counts as never.
#include <gtest/gtest.h>

#include "shell/unit_catalog.h"
#include "shell_scene_harness.h"

namespace {

// Clears the first units in catalogue order and sets only the unit flags, not those of the levels.
// A count above the catalogue's size clears every unit.
void ClearUnits(engine::Settings& settings, int count) {
  for (const shell::UnitEntry& unit : shell::Units()) {
    if (count-- <= 0) return;
    settings.SetInt("Menu" + std::to_string(unit.chapter) + "_" + std::to_string(unit.unit) + "_Unlock", 1);
  }
}

bool RequestShown(const ShellSceneHarness& s) {
  // The quit question has dialog type 2 as well, so the title text is needed to tell the two
  // apart.
  return s.DialogType() == 2 && !s.h.FindText("レビューのお願い").empty();
}

TEST(ReviewRequest, NeedsTenClearedUnits) {
  // 9 and 10 are the two sides of the limit; 30 shows that there is no upper one.
  for (const auto& [cleared, shown] : {std::pair{9, false}, std::pair{10, true}, std::pair{30, true}}) {
    ShellSceneHarness s;
    ClearUnits(s.h.Settings(), cleared);
    s.OpenMainMenu();
    EXPECT_EQ(RequestShown(s), shown) << cleared;
  }
}

TEST(ReviewRequest, LaterWaitsAWholeDay) {
  ShellSceneHarness s;
  ClearUnits(s.h.Settings(), 10);
  s.OpenMainMenu();
  ASSERT_TRUE(RequestShown(s));
  ASSERT_TRUE(s.h.TapText("また今度")) << s.h.Error();
  EXPECT_FALSE(s.h.Settings().GetString("ReviewOnegaiTime").empty());

  // 23 h 59 min, one minute short of the day. Opening the menu again in the same harness keeps the
  // settings, as a restart of the app would.
  s.Dates().Advance(23 * 3600.0 + 59 * 60);
  s.OpenMainMenu();
  EXPECT_FALSE(RequestShown(s));
  // The last minute makes 24 h, and a full day is already enough.
  s.Dates().Advance(60);
  s.OpenMainMenu();
  EXPECT_TRUE(RequestShown(s));
}

TEST(ReviewRequest, YesOpensTheStorePageAndEndsTheRequests) {
  ShellSceneHarness s;
  ClearUnits(s.h.Settings(), 12);
  s.OpenMainMenu();
  ASSERT_TRUE(RequestShown(s));
  ASSERT_TRUE(s.h.TapText("評価")) << s.h.Error();
  ASSERT_EQ(s.h.World().App().OpenedUrls().size(), 1u);
  EXPECT_EQ(s.h.World().App().OpenedUrls()[0], std::string("market://details?id=") + SANSU4_STORE_PACKAGE_ID);
  EXPECT_EQ(s.h.Settings().GetInt("ReviewOnegaiOK"), 1);

  // Thirty days is far past the one-day wait, so it is the stored flag that holds the request
  // back, not the time.
  s.Dates().Advance(30 * 86400.0);
  s.OpenMainMenu();
  EXPECT_FALSE(RequestShown(s));
}

TEST(ReviewRequest, BackKeyStoresNothingAndTheRequestComesBack) {
  ShellSceneHarness s;
  ClearUnits(s.h.Settings(), 10);
  s.OpenMainMenu();
  ASSERT_TRUE(RequestShown(s));
  s.h.Back();
  s.h.Wait(0.5);
  EXPECT_FALSE(s.h.Settings().HasKey("ReviewOnegaiTime"));
  EXPECT_FALSE(s.h.Settings().HasKey("ReviewOnegaiOK"));
  // The date has not been moved: without a stored time there is no wait.
  s.OpenMainMenu();
  EXPECT_TRUE(RequestShown(s));
}

TEST(ReviewRequest, AnUnreadableStoredTimeCountsAsNeverPostponed) {
  // No number, a number with a letter after it, one too large for 64 bits, and one with a leading
  // space. Each must be logged under its key and not block the request.
  for (const char* stored : {"abc", "12x", "99999999999999999999999", " -1"}) {
    ShellSceneHarness s;
    ClearUnits(s.h.Settings(), 10);
    s.h.Settings().SetString("ReviewOnegaiTime", stored);
    s.OpenMainMenu();
    EXPECT_TRUE(RequestShown(s)) << stored;
    EXPECT_TRUE(s.h.Log().Contains("ReviewOnegaiTime")) << stored;
  }
}

}  // namespace
