/*
 * Checks how progress is kept as integer settings: "Menu4_1_3_Unlock" for a level,
 * "Menu4_1_Unlock" for a unit and "Menu12_3_3_Unlock_Count" for a level's stars. The store takes
 * chapter and unit from a class name and the level from a call, and builds its keys from these
 * three. Each test creates its harness before it asks for the store, and then compares the store's
 * answers with the harness's settings.
 */
#include "shell/managers/unlock_state_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/testing/harness.h"
#include "shell/unit_catalog.h"

namespace {

using Stored = std::map<std::string, int>;

void Store(engine::Harness& h, const Stored& values) {
  for (const auto& [key, value] : values) h.Settings().SetInt(key, value);
}

// Sets unit flags only and no level flags, so the total becomes 30 while a chapter's own count
// stays at 0.
Stored AllUnitsCleared() {
  Stored out;
  for (const shell::UnitEntry& u : shell::Units())
    out["Menu" + std::to_string(u.chapter) + "_" + std::to_string(u.unit) + "_Unlock"] = 1;
  return out;
}

Stored IntSettings(engine::Harness& h) {
  Stored out;
  // Settings of other types are skipped. Comparing the whole map also catches a key that should
  // not have been written.
  for (const auto& [key, value] : h.Settings().Values())
    if (const int* i = std::get_if<int>(&value)) out[key] = *i;
  return out;
}

TEST(UnlockStateManager, ChapterAndTotalCountsAddTheStoredFlags) {
  struct Case {
    const char* what;
    Stored stored;
    int chapter;
    // Cleared levels, then all levels of the chapter; {0, 0} for a number outside the chapters.
    std::vector<int> chapterCount;
    // Counts cleared units over all chapters, from unit flags: of the four flags in the 4_x case
    // only "Menu4_1_Unlock" adds to it.
    int total;
  };
  const Case cases[] = {
      {"empty settings", {}, 4, {0, 19}, 0},
      {"below the chapters", {{"Menu1_1_1_Unlock", 1}}, 0, {0, 0}, 0},
      {"above the chapters", {{"Menu15_1_Unlock", 1}}, 16, {0, 0}, 1},
      {"levels of several units",
       {{"Menu4_1_3_Unlock", 1}, {"Menu4_4_4_Unlock", 1}, {"Menu4_2_7_Unlock", 1}, {"Menu4_1_Unlock", 1}},
       4,
       {2, 19},
       1},  // 4_2 has six levels: a seventh flag is not counted
      {"reset flags count as not done", {{"Menu12_2_9_Unlock", 0}, {"Menu12_1_Unlock", 0}}, 12, {0, 20}, 0},
      {"every unit cleared", AllUnitsCleared(), 9, {0, 25}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new harness for each case, so no flags carry over from the one before.
    engine::Harness h;
    Store(h, c.stored);
    CUnlockStateManager* store = CUnlockStateManager::Instance();
    EXPECT_EQ(store->GetSubMenuUnlockCount(c.chapter), c.chapterCount);
    EXPECT_EQ(store->GetTotalSubMenuUnlockCount(), c.total);
  }
}

TEST(UnlockStateManager, StarsAndUnlocksGoUnderTheCurrentLevelsKeys) {
  engine::Harness h;
  CUnlockStateManager* store = CUnlockStateManager::Instance();
  store->SetCategoryNumberAndSubMenuNumber("CMenu12_3ContentsSceneEventScript");
  store->SetLevelNumber(3);
  EXPECT_EQ(store->m_nStarUnlockCount, 0);

  // The caller raises the count and the store saves it. Seven stars are saved as 7: the maximum of
  // 5 does not cap the stored count.
  for (int star = 0; star < 7; ++star) {
    ++store->m_nStarUnlockCount;
    store->SetStarUnlockCount();
  }
  EXPECT_EQ(h.Settings().GetInt("Menu12_3_3_Unlock_Count"), 7);
  EXPECT_EQ(store->GetMaxStarUnlockCount(), 5);

  store->SetLevelNumber(2);
  store->SetLevelUnlock();
  // Clearing level 2 writes its own flag and nothing else.
  EXPECT_EQ(IntSettings(h), (Stored{{"Menu12_3_3_Unlock_Count", 7}, {"Menu12_3_2_Unlock", 1}}));

  // Level 1 is the one that also clears the unit: "Menu12_3_Unlock" appears beside the level's
  // flag.
  store->SetLevelNumber(1);
  store->SetLevelUnlock();
  EXPECT_EQ(
      IntSettings(h),
      (Stored{
          {"Menu12_3_3_Unlock_Count", 7}, {"Menu12_3_2_Unlock", 1}, {"Menu12_3_1_Unlock", 1}, {"Menu12_3_Unlock", 1}}));

  store->SetLevelNumber(3);
  // Choosing a level reads its saved stars back, so the 7 returns after the visits to levels 2 and
  // 1.
  EXPECT_EQ(store->m_nStarUnlockCount, 7);
  EXPECT_EQ(store->GetStarUnlockCount(), 7);
}

TEST(UnlockStateManager, ChapterAndUnitComeFromTheControllersClassName) {
  struct Case {
    const char* name;
    int chapter, unit;
    bool logged;
  };
  const Case cases[] = {
      {"CMenu9_4ContentsSceneEventScript", 9, 4, false},
      {"CMenu12_3ContentsSceneEventScript", 12, 3, false},
      {"CMenu1_1ContentsSceneEventScript", 1, 1, false},
      {"CMenu", 7, 2, true},  // malformed names leave the place as it was
      {"CMenuX_YContentsSceneEventScript", 7, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Harness h;
    CUnlockStateManager* store = CUnlockStateManager::Instance();
    // Starts from a place that no valid case names, so a malformed name shows by leaving 7 and 2.
    store->m_nCategoryNumber = 7;
    store->m_nSubMenuNumber = 2;
    store->SetCategoryNumberAndSubMenuNumber(c.name);
    EXPECT_EQ(store->m_nCategoryNumber, c.chapter);
    EXPECT_EQ(store->m_nSubMenuNumber, c.unit);
    EXPECT_EQ(h.Log().Contains("no chapter and unit"), c.logged);
  }
}

TEST(UnlockStateManager, TheSameStoreSurvivesASceneLoad) {
  engine::Harness h;
  h.World().RegisterScene("A", [](engine::Engine&) {});
  h.World().RegisterScene("B", [](engine::Engine&) {});
  h.Load("A");
  h.Frames(1);
  CUnlockStateManager* store = CUnlockStateManager::Instance();
  store->SetCategoryNumberAndSubMenuNumber("CMenu8_3ContentsSceneEventScript");
  store->SetLevelNumber(6);
  h.Load("B");
  h.Frames(1);
  // The same pointer and an unchanged place show that the load neither rebuilt nor reset the
  // store.
  EXPECT_EQ(CUnlockStateManager::Instance(), store);
  EXPECT_EQ(store->m_nCategoryNumber, 8);
  EXPECT_EQ(store->m_nSubMenuNumber, 3);
  EXPECT_EQ(store->m_nLevelNumber, 6);
  EXPECT_EQ(store->Object().Name(), "UnlockStateManager");
}

}  // namespace
