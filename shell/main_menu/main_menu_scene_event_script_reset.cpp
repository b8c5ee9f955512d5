// The chapter menu's progress reset (managing mode): the question, the cleared keys, the closing
// and the reload that reopens the menu on the reset chapter's page.
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/guarded_call.h"
#include "shell/main_menu/chapter_names.h"
#include "shell/main_menu/main_menu_scene_event_script.h"
#include "shell/managers/common_dialgo_box.h"
#include "shell/unit_catalog.h"

void CMainMenuSceneEventScript::ResetStar(int nCategoryNumber) {
  const std::string_view name = shell::ChapterName(nCategoryNumber);
  if (name.empty()) {
    engine::LogError("ResetStar: no chapter " + std::to_string(nCategoryNumber));
    return;
  }
  if (CCommonDialgoBox* box = CCommonDialgoBox::Instance())
    box->ShowDialogBox("リセット", std::string(name) + "をリセットしてもよろしいですか。", "リセット", "しない",
                       engine::GuardedCall(*this, &CMainMenuSceneEventScript::ReSetYesButtonEvent));
  m_nResetCategoryNumber = nCategoryNumber;
}

void CMainMenuSceneEventScript::ReSetYesButtonEvent() {
  // Straight into the stored settings: the unit flags, and every level's flag and star count.
  engine::Settings& settings = World().Settings();
  for (const shell::UnitEntry& unit : shell::UnitsOfChapter(m_nResetCategoryNumber)) {
    const std::string prefix = "Menu" + std::to_string(unit.chapter) + "_" + std::to_string(unit.unit) + "_";
    settings.SetInt(prefix + "Unlock", 0);
    for (int level = 1; level <= unit.levels; ++level) {
      settings.SetInt(prefix + std::to_string(level) + "_Unlock", 0);
      settings.SetInt(prefix + std::to_string(level) + "_Unlock_Count", 0);
    }
  }
  // From here on the menu is leaving: a chapter press must not start a second way out.
  m_bIsLeaving = true;
  Invoke("ResetOutAnimation", 0.3f);
}

void CMainMenuSceneEventScript::ResetOutAnimation() {
  m_bIsLeaving = true;
  PlayCloseAnimation(&CMainMenuSceneEventScript::ReloadScene);
  World().Settings().SetInt("SelectMainMenuNumber", m_nResetCategoryNumber);
}

void CMainMenuSceneEventScript::ReloadScene() { World().ReloadScene(); }
