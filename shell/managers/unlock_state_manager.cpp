// The progress store: keys are rebuilt from the current place on every read and write, and only
// the current level's star count is cached.
#include "shell/managers/unlock_state_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "shell/managers/manager_instance.h"
#include "shell/unit_catalog.h"

engine::Ref<CUnlockStateManager> CUnlockStateManager::m_UnlockStateManager;

namespace {

engine::Settings& Stored() { return engine::Engine::Current().Settings(); }

// Flags hold 0 or 1, but a damaged or hand-edited file may hold any integer: only 1 counts as
// done, so a sum stays between 0 and its number of flags. The stored values stay as they are.
int Done(const std::string& key) { return Stored().GetInt(key, 0) == 1 ? 1 : 0; }

std::string UnitKey(int chapter, int unit) { return "Menu" + std::to_string(chapter) + "_" + std::to_string(unit); }

// A decimal number made of digits only; false for anything else.
bool ParseDigits(std::string_view text, int& out) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  return std::from_chars(text.data(), text.data() + text.size(), out).ec == std::errc{};
}

}  // namespace

CUnlockStateManager* CUnlockStateManager::Instance() {
  return shell::KeptInstance(
      m_UnlockStateManager, "UnlockStateManager",
      [](engine::SceneObject & holder) -> auto& { return holder.AddComponent<CUnlockStateManager>(); });
}

void CUnlockStateManager::SetCategoryNumberAndSubMenuNumber(const std::string& strTypeName) {
  // "CMenu12_3ContentsSceneEventScript" (33 characters) or "CMenu9_4ContentsSceneEventScript".
  const bool twoDigitChapter = strTypeName.size() == 33;
  const std::string_view name = strTypeName;
  int chapter = 0, unit = 0;
  const bool ok = name.size() >= (twoDigitChapter ? 9u : 8u) &&
                  ParseDigits(name.substr(5, twoDigitChapter ? 2 : 1), chapter) &&
                  ParseDigits(name.substr(twoDigitChapter ? 8 : 7, 1), unit);
  if (!ok) {
    engine::LogError("CUnlockStateManager: no chapter and unit in the class name \"" + strTypeName + "\"");
    return;
  }
  m_nCategoryNumber = chapter;
  m_nSubMenuNumber = unit;
}

std::string CUnlockStateManager::LevelKey(const char* suffix) const {
  return UnitKey(m_nCategoryNumber, m_nSubMenuNumber) + "_" + std::to_string(m_nLevelNumber) + suffix;
}

void CUnlockStateManager::SetLevelNumber(int nLevelNumber) {
  m_nLevelNumber = nLevelNumber;
  m_nStarUnlockCount = GetStarUnlockCount();
}

// A count below 0 (a damaged file) counts as none earned: the next star is the first.
int CUnlockStateManager::GetStarUnlockCount() const {
  return std::max(0, Stored().GetInt(LevelKey("_Unlock_Count"), 0));
}

int CUnlockStateManager::GetMaxStarUnlockCount() const { return std::min(m_nStarUnlockCount, 5); }

void CUnlockStateManager::SetStarUnlockCount() { SetStarUnlockCount(m_nStarUnlockCount); }

void CUnlockStateManager::SetStarUnlockCount(int nCount) { Stored().SetInt(LevelKey("_Unlock_Count"), nCount); }

void CUnlockStateManager::SetLevelUnlock() {
  Stored().SetInt(LevelKey("_Unlock"), 1);
  if (m_nLevelNumber == 1) SetSubMenuUnlock();
}

void CUnlockStateManager::SetSubMenuUnlock() {
  Stored().SetInt(UnitKey(m_nCategoryNumber, m_nSubMenuNumber) + "_Unlock", 1);
}

std::vector<int> CUnlockStateManager::GetSubMenuUnlockCount(int nMenuNumber) const {
  int done = 0, levels = 0;
  for (const shell::UnitEntry& u : shell::UnitsOfChapter(nMenuNumber)) {
    for (int level = 1; level <= u.levels; ++level)
      done += Done(UnitKey(u.chapter, u.unit) + "_" + std::to_string(level) + "_Unlock");
    levels += u.levels;
  }
  return {done, levels};
}

int CUnlockStateManager::GetTotalSubMenuUnlockCount() const {
  int total = 0;
  for (const shell::UnitEntry& u : shell::Units()) total += Done(UnitKey(u.chapter, u.unit) + "_Unlock");
  return total;
}
