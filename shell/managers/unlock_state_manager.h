#pragma once
// The progress store: stars, completed levels and cleared units in the stored settings, and the
// learner's current chapter, unit and level while a practice scene runs.
//
//   CUnlockStateManager* store = CUnlockStateManager::Instance();   // never null
//   store->SetLevelNumber(3);
//   int shown = store->GetMaxStarUnlockCount();                    // 0..5
//
// Keys (integers, 0 when never written): "Menu<c>_<u>_<L>_Unlock_Count" (stars, counting past 5),
// "Menu<c>_<u>_<L>_Unlock" (1 once the level has its fifth star), "Menu<c>_<u>_Unlock" (1 once
// level 1 of the unit is complete). The object "UnlockStateManager" is made on first use and kept
// across scene loads. Against a hand-edited file: a stored star count below 0 reads as 0, and a
// flag counts as done only when it holds 1, so the counts of completed levels and cleared units
// stay between 0 and their totals; what is stored is never rewritten.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CUnlockStateManager final : public engine::Component {
 public:
  static CUnlockStateManager* Instance();

  // From a scene controller's class name "CMenu<c>_<u>ContentsSceneEventScript".
  void SetCategoryNumberAndSubMenuNumber(const std::string& strTypeName);
  void SetLevelNumber(int nLevelNumber);
  // The stored stars of the current level, 0 for a count below 0 (some levels read it themselves).
  int GetStarUnlockCount() const;
  int GetMaxStarUnlockCount() const;
  void SetStarUnlockCount();
  void SetStarUnlockCount(int nCount);
  void SetLevelUnlock();
  // {levels completed in the chapter, levels of the chapter}; {0, 0} outside 1..15.
  std::vector<int> GetSubMenuUnlockCount(int nMenuNumber) const;
  int GetTotalSubMenuUnlockCount() const;

  int m_nCategoryNumber = 0;
  int m_nSubMenuNumber = 0;
  int m_nLevelNumber = 0;
  int m_nStarUnlockCount = 0;
  const int m_nScreenBairitu = 3;

  std::string_view TypeName() const override { return "CUnlockStateManager"; }

 private:
  void SetSubMenuUnlock();
  std::string LevelKey(const char* suffix) const;

  static engine::Ref<CUnlockStateManager> m_UnlockStateManager;
};
