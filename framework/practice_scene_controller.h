#pragma once
// The scene controller of a practice unit, on the object "EventScript": it opens the scene behind
// the title curtain, returns from a level to the level menu, leaves the scene, and counts stars.
//
//   auto& c = world.CreateObject("EventScript").AddComponent<framework::PracticeSceneController>(*unit);
//   c.TypeName();         // "CMenu4_2ContentsSceneEventScript"
//   c.UnlockCheck("次の練習ができるようになりました。");
//
// State: IsAnimation() is the scene's input lock (level select buttons, the back key and every
// mode button ignore input while it is set); ScreenModeNumber() is 0 while opening, 1 on the level
// menu, 2 or more while a level runs. Whoever clears the lock releases input.
//
// Leaving runs once: from the first ChangeSceneFadeInAnimationStart the lock stays set whatever
// clears it, a second leave and a return to the level menu do nothing, and IsLeaving() tells the
// level select buttons not to start a level.
#include <string>

#include "engine/scene/component.h"
#include "framework/unit_table.h"

class CAdmobManager;

namespace framework {

class LevelSelectMenu;

class PracticeSceneController final : public engine::Component {
 public:
  explicit PracticeSceneController(const UnitDef& unit);

  bool IsAnimation() const { return m_bIsAnimation; }
  void SetIsAnimation(bool on);
  int ScreenModeNumber() const { return m_nScreenModeNumber; }
  void SetScreenModeNumber(int number) { m_nScreenModeNumber = number; }
  // A level runs: false while opening, on the level menu and from the moment a return to it begins.
  bool IsLevelRunning() const { return m_nScreenModeNumber >= 2; }
  bool IsLeaving() const { return m_bLeaving; }

  // Back from the running level to the level menu.
  void LevelSelectMenuAnimationStart();
  // One star for the running level, for a correct answer given without the hint.
  void UnlockCheck(const std::string& strDialogText);
  // Leaves the scene the unit's way.
  void ChangeSceneFadeInAnimationStart();

  void OnStart() override;
  const engine::MethodTable* Methods() const override;
  std::string_view TypeName() const override { return m_strClassName; }

 private:
  void PanelFadeOut();
  void FadeOutAnimationComplete();
  void CheckUnlockState();
  void DelayPlaySoundBoing();
  void LevelSelectMenuMoveToAnimationComplete();
  void UnlockAnimationComplete();
  void FadeInAnimationComplete();
  void DelayGoNextScene();
  CAdmobManager* Adverts() const;
  LevelSelectMenu* Menu() const;

  const UnitDef* m_unit;  // not owned: the unit table is static
  std::string m_strClassName;
  bool m_bIsAnimation = false;
  int m_nScreenModeNumber = 0;
  bool m_bLeaving = false;
};

}  // namespace framework
