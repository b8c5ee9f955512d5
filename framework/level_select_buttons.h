#pragma once
// The six buttons of a practice scene's level menu and top bar, one class acting by the name of
// the object it sits on: "NextButton" and "PrevButton" slide the cards, "StartButton" starts the
// selected level when it is open, "ModoruButton" leaves the unit, and, while a level runs,
// "ModeModoruButton" returns to the level menu and "FreeDrawButton" toggles free drawing.
//
//   auto latch = std::make_shared<framework::PressLatch>();
//   start.AddComponent<framework::LevelSelectButtons>(*unit, latch);   // the same latch on all six
//
// A press is ignored while the six buttons' shared latch or the scene controller's input lock is
// set. A level starts only when it is open, its mode object exists and the scene is not leaving;
// otherwise every level panel is hidden again and the menu stays as it was (a missing mode object
// is logged). A locked start answers with the warning sound and a shaking lock icon.
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "framework/press_latch.h"
#include "framework/unit_table.h"

namespace engine {
class SceneObject;
}

namespace framework {

class LevelSelectMenu;
class PracticeSceneController;

class LevelSelectButtons final : public engine::Component {
 public:
  LevelSelectButtons(const UnitDef& unit, std::shared_ptr<PressLatch> latch);

  void OnStart() override;
  std::string_view TypeName() const override { return m_strClassName; }

 private:
  void Press();
  void PlayClickSound();
  void ClickAnimationComplete();
  void MenuAnimationEnd() { m_latch->m_bIsAnimation = false; }
  void Slide(int step);
  void StartSelectedLevel();
  void HidePanels() const;
  bool SelectedLevelIsOpen() const;
  engine::SceneObject* SelectedLockIcon() const;

  const UnitDef* m_unit;  // not owned: the unit table is static
  std::string m_strClassName;
  std::shared_ptr<PressLatch> m_latch;
  engine::Ref<LevelSelectMenu> m_MenuLevelSelectMenu;
  engine::Ref<PracticeSceneController> m_MenuEventScript;
  engine::Ref<engine::SceneObject> m_LevelSlecctMenuSlideObj;
};

}  // namespace framework
