/*
 * Turns a press on a menu button into an action chosen by the object's name. Press() starts the
 * press animation, plays the sound and sets the shared latch; ClickAnimationComplete() acts when
 * the animation is over and normally clears the latch. A slide clears it only once the new card
 * has arrived, and leaving the unit keeps it set. The selected number is held by LevelSelectMenu,
 * counts from 1, and picks the card, the panel and the level alike, so child lookups subtract 1.
 */
#include "framework/level_select_buttons.h"

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/guarded_call.h"
#include "engine/time/tween.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/text.h"
#include "framework/level_lock.h"
#include "framework/level_select_menu.h"
#include "framework/practice_mode.h"
#include "framework/practice_scene_controller.h"
#include "framework/unit_names.h"
#include "shell/managers/line_list.h"
#include "shell/managers/sound_maneger.h"
#include "shell/press_animation.h"

namespace framework {
namespace {

constexpr float kCardSlide = 250;

template <class T>
T* ComponentOn(engine::Engine& world, std::string_view objectName, std::string_view lookingFrom) {
  engine::SceneObject* o = world.GetObject(objectName, lookingFrom);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

LevelSelectButtons::LevelSelectButtons(const UnitDef& unit, std::shared_ptr<PressLatch> latch)
    : m_unit(&unit), m_strClassName(ClassPrefix(unit) + "LevelSelectMenuButtons"), m_latch(std::move(latch)) {}

void LevelSelectButtons::OnStart() {
  // The latch is shared, so starting one button clears it for the others too.
  m_latch->m_bIsAnimation = false;
  m_MenuLevelSelectMenu = ComponentOn<LevelSelectMenu>(World(), "LevelSelectMenu", m_strClassName);
  m_MenuEventScript = ComponentOn<PracticeSceneController>(World(), "EventScript", m_strClassName);
  m_LevelSlecctMenuSlideObj = World().GetObject("LevelSelectMenuSliderList", m_strClassName);
  Object().AddComponent<engine::EventTrigger>().AddPointerDown([this](const engine::PointerEvent&) { Press(); });
}

void LevelSelectButtons::Press() {
  PracticeSceneController* controller = m_MenuEventScript.Get();
  // A controller that no longer exists also refuses the press, because ClickAnimationComplete()
  // could do nothing without it.
  if (m_latch->m_bIsAnimation || !controller || controller->IsAnimation()) return;
  shell::PlayPressAnimation(Object(), engine::GuardedCall(*this, &LevelSelectButtons::ClickAnimationComplete));
  PlayClickSound();
  m_latch->m_bIsAnimation = true;
}

void LevelSelectButtons::PlayClickSound() {
  CSoundManeger* sound = CSoundManeger::Instance();
  const std::string& name = Object().Name();
  if (name == "NextButton" || name == "PrevButton") {
    sound->PlayClick(1);
  } else if (name == "StartButton") {
    // This check only picks the sound and the lock's answer; StartSelectedLevel() asks again after
    // the press animation and decides whether the level starts.
    if (SelectedLevelIsOpen()) {
      sound->PlayKira1();
      return;
    }
    sound->PlayWarning();
    engine::SceneObject* lock = SelectedLockIcon();
    // A lock that is still being tweened is left alone, so quick presses do not pile up shakes.
    if (lock && !engine::Tween::IsTweening(*lock)) engine::Tween::ShakeScale(*lock, 0.5f, 0.7f, 20, 90, true);
    // Timed from the press, not from the end of its animation. A refused StartSelectedLevel()
    // hides the panels as well, so they end up hidden whichever of the two runs first.
    engine::Tween::DelayedCall(
        0.2f, [this] { HidePanels(); }, *this);
  } else if (name == "ModoruButton" || name == "ModeModoruButton") {
    sound->PlayClick(2);
  }
}

void LevelSelectButtons::ClickAnimationComplete() {
  const std::string& name = Object().Name();
  PracticeSceneController* controller = m_MenuEventScript.Get();
  LevelSelectMenu* menu = m_MenuLevelSelectMenu.Get();
  engine::SceneObject* cards = m_LevelSlecctMenuSlideObj.Get();
  // The latch must be released on this way out too, or the buttons sharing it would ignore presses
  // from then on.
  if (!controller || !menu || !cards) {
    m_latch->m_bIsAnimation = false;
    return;
  }
  if (name == "NextButton") {
    // The selection counts from 1, so with 3 cards a selection of 3 is the last one and next is
    // refused; previous is refused at 1.
    if (menu->m_nSelectMenu >= cards->ChildCount()) {
      CSoundManeger::Instance()->PlayWarning();
      m_latch->m_bIsAnimation = false;
    } else {
      Slide(+1);
    }
  } else if (name == "PrevButton") {
    if (menu->m_nSelectMenu <= 1) {
      CSoundManeger::Instance()->PlayWarning();
      m_latch->m_bIsAnimation = false;
    } else {
      Slide(-1);
    }
  } else if (name == "StartButton") {
    StartSelectedLevel();
    m_latch->m_bIsAnimation = false;
  } else if (name == "ModoruButton") {
    // The latch stays set: nothing on this menu takes a press while the scene is left.
    controller->ChangeSceneFadeInAnimationStart();
  } else if (name == "ModeModoruButton") {
    if (controller->ScreenModeNumber() != 1) controller->LevelSelectMenuAnimationStart();
    m_latch->m_bIsAnimation = false;
  } else if (name == "FreeDrawButton") {
    if (controller->ScreenModeNumber() != 1)
      if (CLineList* drawing = CLineList::Instance()) drawing->Showtoggle();
    m_latch->m_bIsAnimation = false;
  } else {
    engine::LogError(m_strClassName + ": no action for the button " + name);
    m_latch->m_bIsAnimation = false;
  }
}

// The caller has checked that the menu and the cards exist and that the step stays between 1 and
// the number of cards; nothing is checked again here.
void LevelSelectButtons::Slide(int step) {
  LevelSelectMenu* menu = m_MenuLevelSelectMenu.Get();
  engine::SceneObject* cards = m_LevelSlecctMenuSlideObj.Get();
  // Must be set before the fade and the arrow update, which read the direction to find the caption
  // being left and the arrow to change.
  menu->m_bMoveLeft = step > 0;
  engine::Tween::MoveX(*cards->Child(menu->m_nSelectMenu - 1), step > 0 ? -kCardSlide : kCardSlide, 0.4f)
      .SetEase(engine::Ease::InQuad);
  // The fade holds a Ref instead of the pointer, so a step that comes after the menu is gone does
  // nothing.
  engine::Ref<LevelSelectMenu> menuRef(menu);
  engine::Tween::Value(
      0, 1, 0.4f,
      [menuRef](float v) {
        if (LevelSelectMenu* m = menuRef.Get()) m->SetAlpha(v);
      },
      *menu)
      .SetEase(engine::Ease::Linear);
  // Changed between the two card moves: the old number picks the card that leaves, the new one the
  // card that enters. From card 2 with step +1, child 1 goes to -250 and child 2 comes to 0.
  menu->m_nSelectMenu += step;
  menu->ChangeSliderStateBar(menu->m_nSelectMenu);
  // Ends at 0.1 + 0.4 = 0.5 s, after the leaving card and the caption fade at 0.4 s, so the latch
  // opens only when they are done.
  engine::Tween::MoveX(*cards->Child(menu->m_nSelectMenu - 1), 0, 0.4f)
      .SetDelay(0.1f)
      .OnComplete(engine::GuardedCall(*this, &LevelSelectButtons::MenuAnimationEnd));
  menu->YajirushiShowOrHide(cards->ChildCount());
}

void LevelSelectButtons::StartSelectedLevel() {
  PracticeSceneController* controller = m_MenuEventScript.Get();
  LevelSelectMenu* menu = m_MenuLevelSelectMenu.Get();
  const int level = menu->m_nSelectMenu;
  engine::SceneObject* panels = World().GetObject("Canvas", m_strClassName);
  // Held while the level starts. A refused start releases it below; otherwise it stays set until
  // the menu's move up has ended.
  controller->SetIsAnimation(true);
  if (panels)
    for (int i = 0; i < panels->ChildCount(); ++i) {
      // Child i is the panel of level i + 1, so starting level 2 of 3 gives the scales 0, 1, 0.
      const float s = i + 1 == level ? 1.0f : 0.0f;
      panels->Child(i)->SetLocalScale({s, s, s});
    }
  PracticeMode* mode = nullptr;
  if (SelectedLevelIsOpen() && !controller->IsLeaving()) {
    // A scene that lost the level's mode object refuses the start; the loud lookup says so.
    engine::SceneObject* modeObject = World().GetObject(ModeName(level), m_strClassName);
    mode = modeObject ? modeObject->GetComponent<PracticeMode>() : nullptr;
    if (modeObject && !mode)
      engine::LogError(m_strClassName + ": the object " + modeObject->Name() + " carries no mode");
  }
  if (!mode) {
    // Refused: hidden here, not left to the delayed hide's place in the frame.
    HidePanels();
    controller->SetIsAnimation(false);
    return;
  }
  const LevelDef& def = m_unit->Levels()[level - 1];
  if (engine::SceneObject* title = World().GetObject("ModeNameText", m_strClassName))
    if (auto* text = title->GetComponent<engine::Text>()) text->SetText(def.title);
  mode->StartMode();
  controller->SetScreenModeNumber(def.screenNumber);
  menu->LevelSelectMenuMoveUp();
}

void LevelSelectButtons::HidePanels() const {
  engine::SceneObject* panels = World().GetObject("Canvas", m_strClassName);
  if (!panels) return;
  // The panels are scaled to nothing, not removed, so a later start can show one again by setting
  // its scale to 1.
  for (int i = 0; i < panels->ChildCount(); ++i) panels->Child(i)->SetLocalScale({0, 0, 0});
}

bool LevelSelectButtons::SelectedLevelIsOpen() const {
  const LevelSelectMenu* menu = m_MenuLevelSelectMenu.Get();
  // Without a menu there is no selection, and the level counts as locked.
  return menu && IsLevelOpen(World().Settings(), *m_unit, menu->m_nSelectMenu);
}

engine::SceneObject* LevelSelectButtons::SelectedLockIcon() const {
  const LevelSelectMenu* menu = m_MenuLevelSelectMenu.Get();
  engine::SceneObject* cards = m_LevelSlecctMenuSlideObj.Get();
  // Goes from the card to its face to the lock, the nesting BuildCard() makes; a missing link
  // gives null, which the caller has to check.
  engine::SceneObject* card = menu && cards ? cards->Child(menu->m_nSelectMenu - 1) : nullptr;
  engine::SceneObject* face = card ? card->Child(0) : nullptr;
  return face ? face->Child(0) : nullptr;
}

}  // namespace framework
