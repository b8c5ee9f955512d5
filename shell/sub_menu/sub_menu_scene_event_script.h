#pragma once
// The unit menu of a multi-unit chapter: one row per unit that unfolds to show the unit's name and
// its play button, the units' locks, the header, and the way back to the chapter menu.
//
//   world.CreateObject("SubMenuSceneEventScript").AddComponent<CSubMenuSceneEventScript>();
//
// The chapter is the stored "SelectMainMenuNumber"; its rows are the children of "SubMenu<n>"
// (n units). Unit 1 is always open, unit u once unit u - 1 is cleared ("Menu<c>_<u-1>_Unlock" is
// 1): an open unit's play button leaves behind the title curtain for "Menu<c>_<u>ContentsScene",
// a locked one warns and shakes the row's button. m_bAnimation keeps presses and the back key out
// while anything moves; m_bIsLeaving is set from the first way out on (to a unit or back), which
// then runs once and keeps the back key out. A stored chapter that has no unit menu goes straight
// back to "MainMenuScene".
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

class CSubMenuSceneEventScript final : public engine::Component {
 public:
  void LoadMenu();
  void SetData(const std::string& strTitle, const std::vector<std::string>& strSubMenuTexts);
  void StartAnimation();
  void StartAnimationComplete();
  void SubMenuOpenAnimationDelayStart();
  void SubMenuOpenAnimationStart(int nSubMenuNumber, engine::SceneObject& SubMenuObject);
  void SubMenuOpenAnimationComplete();
  void CheckOpenButtonAndClose();
  void SubMenuCloseAnimationStart(engine::SceneObject& SubMenuObject);
  void PlayAnimationStart(int nPlayButtonNumber, engine::SceneObject& PlayButtonObj);
  int GetFadeinTextFontSize() const;
  void ShakeScaleComplete();
  void FadeInAnimationComplete();
  void CloseAnimationStart();
  void GoMainMenuScene();

  bool m_bAnimation = false;
  engine::Ref<engine::SceneObject> m_MenuObject;
  int m_nSubMenuCount = 0;
  std::vector<std::string> m_strSubMenuNameList;
  int m_nSelectMainMenuNumber = 1;
  int m_nSelectSubMenuNumber = 0;
  int m_nPlayButtonNumber = 0;
  bool m_bIsLeaving = false;

  void OnStart() override;
  const engine::MethodTable* Methods() const override;
  std::string_view TypeName() const override { return "CSubMenuSceneEventScript"; }

 private:
  engine::SceneObject* Find(const char* name) const;
  // The row of unit `nUnit` (1-based) and its button (the row's child 1), or null.
  engine::SceneObject* Row(int nUnit) const;
  engine::SceneObject* RowButton(int nUnit) const;
  bool IsUnitOpen(int nUnit) const;
  // Rows off the screen's side: even rows (0-based) left, odd rows right.
  float OffscreenX(int nRowIndex) const;
};
