/*
 * Drives the unit menu: it fills in the chapter's texts, slides everything in, unfolds one row at
 * a time, and leaves either for a unit or back to the chapter menu. Each stage is started by the
 * end of the one before, through tween callbacks or delayed calls. m_bAnimation locks the buttons
 * while a stage runs, and m_bIsLeaving stays set once a way out has begun. m_nSelectSubMenuNumber
 * is the unfolded row, or 0 before the first one opens.
 */
#include "shell/sub_menu/sub_menu_scene_event_script.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/guarded_call.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/managers/admob_manager.h"
#include "shell/managers/fade_screen_manager.h"
#include "shell/managers/sound_maneger.h"
#include "shell/managers/unlock_state_manager.h"
#include "shell/sub_menu/sub_menu_chapters.h"
#include "shell/top_bar_rest.h"

namespace {

void SetTextOf(engine::SceneObject* o, const std::string& text) {
  if (engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

}  // namespace

engine::SceneObject* CSubMenuSceneEventScript::Find(const char* name) const {
  return World().GetObject(name, TypeName());
}

// Units count from 1 and children from 0. The result is null until SetData has picked the
// container.
engine::SceneObject* CSubMenuSceneEventScript::Row(int nUnit) const {
  engine::SceneObject* menu = m_MenuObject.Get();
  return menu ? menu->Child(nUnit - 1) : nullptr;
}

engine::SceneObject* CSubMenuSceneEventScript::RowButton(int nUnit) const {
  engine::SceneObject* row = Row(nUnit);
  return row ? row->Child(1) : nullptr;
}

// A unit opens through the record of the unit before it: unit 3 of chapter 4 needs
// "Menu4_2_Unlock" to be 1. Unit 1 has no predecessor and is open without a record.
bool CSubMenuSceneEventScript::IsUnitOpen(int nUnit) const {
  if (nUnit == 1) return true;
  const std::string key =
      "Menu" + std::to_string(m_nSelectMainMenuNumber) + "_" + std::to_string(nUnit - 1) + "_Unlock";
  return World().Settings().GetInt(key) == 1;
}

// Rows with an even index wait on the left and odd ones on the right, so neighbours slide in from
// opposite sides and leave the same way.
float CSubMenuSceneEventScript::OffscreenX(int nRowIndex) const {
  const float distance =
      static_cast<float>(World().App().ScreenWidth() * CUnlockStateManager::Instance()->m_nScreenBairitu);
  return nRowIndex % 2 == 0 ? -distance : distance;
}

void CSubMenuSceneEventScript::OnStart() {
  m_nSubMenuCount = 0;
  // The default of 1 is a chapter without a unit menu, so a missing setting ends in LoadMenu's
  // return to the chapter menu.
  m_nSelectMainMenuNumber = World().Settings().GetInt("SelectMainMenuNumber", 1);
  m_nSelectSubMenuNumber = 0;
  LoadMenu();
}

void CSubMenuSceneEventScript::LoadMenu() {
  // Locked through the whole entrance, until the first row has unfolded: 0.4 s for the bottom bar,
  // 0.5 s of waiting and 1.4 s of opening, about 2.3 s in all.
  m_bAnimation = true;
  if (const shell::SubMenuChapter* chapter = shell::FindSubMenuChapter(m_nSelectMainMenuNumber)) {
    SetData(chapter->title, chapter->labels);
    return;
  }
  // A stored chapter without units of its own (a damaged file) would leave an empty menu that
  // nothing can leave: the child goes back to the chapter menu instead.
  engine::LogInfo("SubMenuScene: chapter " + std::to_string(m_nSelectMainMenuNumber) +
                  " has no unit menu; back to MainMenuScene");
  m_bIsLeaving = true;
  World().LoadScene("MainMenuScene");
}

void CSubMenuSceneEventScript::SetData(const std::string& strTitle, const std::vector<std::string>& strSubMenuTexts) {
  engine::Engine& world = World();
  m_strSubMenuNameList = strSubMenuTexts;
  SetTextOf(Find("TitleText"), strTitle);
  m_nSubMenuCount = static_cast<int>(strSubMenuTexts.size());
  // The container follows from the label count: three labels show "SubMenu3". The others stay at
  // the scale 0 they were built with.
  m_MenuObject = world.GetObject("SubMenu" + std::to_string(m_nSubMenuCount), TypeName());
  if (engine::SceneObject* menu = m_MenuObject.Get()) menu->SetLocalScale({1, 1, 1});
  for (int i = 0; i < m_nSubMenuCount; ++i) {
    engine::SceneObject* row = Row(i + 1);
    engine::SceneObject* panel = row ? row->Child(0) : nullptr;
    SetTextOf(panel ? panel->Child(0) : nullptr, strSubMenuTexts[i]);
    // Starts at the second unit, because the first was built with its open face.
    if (i >= 1 && IsUnitOpen(i + 1)) {
      engine::SceneObject* button = RowButton(i + 1);
      engine::SceneObject* face = button ? button->Child(1) : nullptr;
      if (engine::Image* image = face ? face->GetComponent<engine::Image>() : nullptr)
        image->SetSprite("Object/Menu_" + std::to_string(i + 1));
    }
  }
  // The first two entries become the counter in the header, so {1, 3} reads "1/3".
  const std::vector<int> done = CUnlockStateManager::Instance()->GetSubMenuUnlockCount(m_nSelectMainMenuNumber);
  SetTextOf(Find("ClearNumber_Text"), std::to_string(done[0]) + "/" + std::to_string(done[1]));
  SetTextOf(Find("Month_Text"), std::to_string(world.Dates().Now().Month()) + "月");
  StartAnimation();
}

void CSubMenuSceneEventScript::StartAnimation() {
  using engine::Tween;
  if (engine::SceneObject* back = Find("ModoruButton"))
    Tween::MoveY(*back, 445, 0.6f).SetDelay(0.1f).SetEase(engine::Ease::OutBack);
  for (int i = 0; i < m_nSubMenuCount; ++i) {
    engine::SceneObject* row = Row(i + 1);
    if (!row) continue;
    const engine::Vec3 at = row->Position();
    // The row jumps off-screen here and keeps its height, and the tween brings it back to x 0.
    // Each row starts 0.05 s after the one above, so the fourth settles at 0.15 + 0.6 = 0.75 s.
    row->SetPosition({OffscreenX(i), at.y, at.z});
    Tween::MoveX(*row, 0, 0.6f).SetDelay(static_cast<float>(i) * 0.05f).SetEase(engine::Ease::OutBack);
  }
  if (engine::SceneObject* topBar = Find("TopBar")) Tween::MoveY(*topBar, shell::TopBarRestY(World(), *topBar), 0.4f);
  // The bottom bar's tween carries the sequence on. Without that object the next stage is called
  // directly, or the menu would stay locked.
  if (engine::SceneObject* bottomBar = Find("BottomBar"))
    Tween::MoveY(*bottomBar, -690, 0.4f)
        .OnComplete(engine::GuardedCall(*this, &CSubMenuSceneEventScript::StartAnimationComplete));
  else
    StartAnimationComplete();
}

// The bar is done at 0.4 s while the rows may move until 0.75 s; the extra 0.5 s puts the first
// unfolding at 0.9 s, after all of them.
void CSubMenuSceneEventScript::StartAnimationComplete() { Invoke("SubMenuOpenAnimationDelayStart", 0.5f); }

void CSubMenuSceneEventScript::SubMenuOpenAnimationDelayStart() {
  if (engine::SceneObject* button = RowButton(1)) SubMenuOpenAnimationStart(1, *button);
}

// Folds the open row and unfolds the given one in overlapping steps: the button slides aside and
// the panel widens from 0.4 to 0.8 s, the label grows from 0.8 to 1.2 s and the play button from
// 1.0 to 1.4 s. The play button ends last, so its tween releases the lock. The old row's fold
// takes 1.1 s and is over by then.
void CSubMenuSceneEventScript::SubMenuOpenAnimationStart(int nSubMenuNumber, engine::SceneObject& SubMenuObject) {
  using engine::Tween;
  // A press on the row that is already open changes nothing. The return must come before the lock
  // is set, since no tween would follow to release it.
  if (nSubMenuNumber == m_nSelectSubMenuNumber) return;
  m_bAnimation = true;
  // Has to run before the next line, because it finds the row to fold through the old number.
  CheckOpenButtonAndClose();
  m_nSelectSubMenuNumber = nSubMenuNumber;
  if (engine::SceneObject* indicator = SubMenuObject.Child(0))
    Tween::Rotate(*indicator, {0, 0, 90}, 0.4f).SetEase(engine::Ease::OutBack);
  Tween::MoveX(SubMenuObject, -245, 0.4f).SetDelay(0.4f).SetEase(engine::Ease::InOutQuint);
  engine::SceneObject* panel = SubMenuObject.Parent() ? SubMenuObject.Parent()->Child(0) : nullptr;
  engine::SceneObject* label = panel ? panel->Child(0) : nullptr;
  engine::SceneObject* play = panel ? panel->Child(1) : nullptr;
  if (panel) Tween::Scale(*panel, {1, 1, 1}, 0.4f).SetDelay(0.4f).SetEase(engine::Ease::InOutQuint);
  if (label) Tween::Scale(*label, {1, 1, 1}, 0.4f).SetDelay(0.8f).SetEase(engine::Ease::OutBack);
  if (play)
    Tween::Scale(*play, {1, 1, 1}, 0.4f)
        .SetDelay(1.0f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(engine::GuardedCall(*this, &CSubMenuSceneEventScript::SubMenuOpenAnimationComplete));
  else
    engine::LogError(SubMenuObject.Path() + ": its row has no play button");
  // Timed to the moment the button starts to slide and the panel to unfold.
  InvokeCall([] { CSoundManeger::Instance()->PlayBoing(); }, 0.4f);
}

void CSubMenuSceneEventScript::SubMenuOpenAnimationComplete() { m_bAnimation = false; }

void CSubMenuSceneEventScript::CheckOpenButtonAndClose() {
  // 0 means that no row has been opened yet, as on the first automatic opening.
  if (m_nSelectSubMenuNumber == 0) return;
  if (engine::SceneObject* button = RowButton(m_nSelectSubMenuNumber)) SubMenuCloseAnimationStart(*button);
}

void CSubMenuSceneEventScript::SubMenuCloseAnimationStart(engine::SceneObject& SubMenuObject) {
  using engine::Tween;
  engine::SceneObject* panel = SubMenuObject.Parent() ? SubMenuObject.Parent()->Child(0) : nullptr;
  engine::SceneObject* label = panel ? panel->Child(0) : nullptr;
  engine::SceneObject* play = panel ? panel->Child(1) : nullptr;
  if (play) Tween::Scale(*play, {0, 0, 0}, 0.2f).SetEase(engine::Ease::InOutQuint);
  if (label) Tween::Scale(*label, {0, 0, 0}, 0.2f).SetDelay(0.1f).SetEase(engine::Ease::InOutQuint);
  if (panel) Tween::Scale(*panel, {0, 1, 1}, 0.3f).SetDelay(0.3f).SetEase(engine::Ease::InOutQuint);
  Tween::MoveX(SubMenuObject, 0, 0.3f).SetDelay(0.3f).SetEase(engine::Ease::InOutQuint);
  if (engine::SceneObject* indicator = SubMenuObject.Child(0))
    Tween::Rotate(*indicator, {0, 0, 0}, 0.4f).SetDelay(0.7f).SetEase(engine::Ease::OutBack);
  m_bAnimation = true;
}

// Leaves for an open unit behind the curtain, or shakes the row's button with a warning for a
// locked one. Only the first case sets m_bIsLeaving; the second releases the lock when the shake
// ends.
void CSubMenuSceneEventScript::PlayAnimationStart(int nPlayButtonNumber, engine::SceneObject& PlayButtonObj) {
  m_nPlayButtonNumber = nPlayButtonNumber;
  m_bAnimation = true;
  // "<size=36>" is 9 characters and "</size>" is 7, hence the 16: the text between them starts at
  // 9 and is 16 shorter than the label. An untagged label is kept whole, and a number outside the
  // list leaves the title empty.
  std::string title;
  if (nPlayButtonNumber >= 1 && nPlayButtonNumber <= static_cast<int>(m_strSubMenuNameList.size()))
    title = m_strSubMenuNameList[nPlayButtonNumber - 1];
  // Drop the label's "<size=36>" and "</size>" for the curtain, and every space.
  if (title.find("size") != std::string::npos && title.size() >= 16) title = title.substr(9, title.size() - 16);
  title.erase(std::remove(title.begin(), title.end(), ' '), title.end());

  if (IsUnitOpen(nPlayButtonNumber)) {
    m_bIsLeaving = true;
    if (CFadeScreenManager* fade = CFadeScreenManager::Instance())
      fade->FadeInAndMoveNextScene(engine::GuardedCall(*this, &CSubMenuSceneEventScript::FadeInAnimationComplete),
                                   title, GetFadeinTextFontSize(), true);
    else
      FadeInAnimationComplete();  // no curtain to show: go on without it
  } else {
    CSoundManeger::Instance()->PlayWarning();
    // The play button sits in the panel and the panel in the row, so two steps up lead to the row,
    // whose child 1 is the button to shake.
    engine::SceneObject* row = PlayButtonObj.Parent() ? PlayButtonObj.Parent()->Parent() : nullptr;
    if (engine::SceneObject* button = row ? row->Child(1) : nullptr)
      engine::Tween::ShakeScale(*button, 0.5f, 0.7f, 20, 90, true)
          .OnComplete(engine::GuardedCall(*this, &CSubMenuSceneEventScript::ShakeScaleComplete));
    else
      ShakeScaleComplete();
  }
  // Stored for open and locked units alike, already without tags and spaces.
  World().Settings().SetString("SubMenuNextSceneTitle", title);
}

// Picks the curtain's text size by chapter and unfolded row; unit 2 of chapter 8 gets 56, and
// chapters not listed get 66.
int CSubMenuSceneEventScript::GetFadeinTextFontSize() const {
  const int unit = m_nSelectSubMenuNumber;
  switch (m_nSelectMainMenuNumber) {
    case 4: return unit == 4 ? 66 : 60;
    case 8: return unit == 1 ? 60 : (unit == 4 ? 66 : 56);
    default: return 66;
  }
}

void CSubMenuSceneEventScript::ShakeScaleComplete() { m_bAnimation = false; }

void CSubMenuSceneEventScript::FadeInAnimationComplete() {
  // Unit 2 of chapter 8 loads "Menu8_2ContentsScene", so the unit scenes must be registered under
  // this pattern.
  World().LoadScene("Menu" + std::to_string(m_nSelectMainMenuNumber) + "_" + std::to_string(m_nPlayButtonNumber) +
                    "ContentsScene");
}

// Folds the open row, then sends everything off-screen. The 1.15 s delay lets the fold finish,
// which takes 1.1 s. The rows are gone by 1.15 + 0.15 + 0.6 = 1.9 s at the latest and the top bar
// at 1.95 s, so the top bar's tween triggers the change of scene.
void CSubMenuSceneEventScript::CloseAnimationStart() {
  using engine::Tween;
  // A second call would start the exit tweens again and change the scene twice.
  if (m_bIsLeaving) return;
  m_bIsLeaving = true;
  CheckOpenButtonAndClose();
  for (int i = 0; i < m_nSubMenuCount; ++i)
    if (engine::SceneObject* row = Row(i + 1))
      Tween::MoveX(*row, OffscreenX(i), 0.6f)
          .SetDelay(1.15f + static_cast<float>(i) * 0.05f)
          .SetEase(engine::Ease::InQuint);
  m_bAnimation = true;
  const float away =
      static_cast<float>(World().App().ScreenHeight() * CUnlockStateManager::Instance()->m_nScreenBairitu);
  if (engine::SceneObject* back = Find("ModoruButton")) Tween::MoveY(*back, away, 0.6f).SetDelay(1.15f);
  if (engine::SceneObject* bottomBar = Find("BottomBar")) Tween::MoveY(*bottomBar, -away, 0.4f).SetDelay(1.15f);
  if (engine::SceneObject* topBar = Find("TopBar"))
    Tween::MoveY(*topBar, away, 0.8f)
        .SetDelay(1.15f)
        .OnComplete(engine::GuardedCall(*this, &CSubMenuSceneEventScript::GoMainMenuScene));
  else
    GoMainMenuScene();
}

void CSubMenuSceneEventScript::GoMainMenuScene() {
  engine::SceneObject* holder = Find("AdmobManager");
  if (CAdmobManager* ads = holder ? holder->GetComponent<CAdmobManager>() : nullptr)
    ads->InterstitialShow();
  else
    World().LoadScene("MainMenuScene");  // no advert manager: straight back
  // The lock ends here but m_bIsLeaving stays set, so another press on the back button still does
  // nothing.
  m_bAnimation = false;
}

const engine::MethodTable* CSubMenuSceneEventScript::Methods() const {
  // Only calls made by name through Invoke need an entry; InvokeCall takes its function directly.
  static const auto table = engine::MakeMethods<CSubMenuSceneEventScript>(
      {{"SubMenuOpenAnimationDelayStart", &CSubMenuSceneEventScript::SubMenuOpenAnimationDelayStart}});
  return &table;
}
