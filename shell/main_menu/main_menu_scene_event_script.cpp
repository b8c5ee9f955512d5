/*
 * Runs the chapter menu from opening to exit as a chain of tweens whose completions call the next
 * step. OnStart starts the opening, which then turns to the page of the stored chapter; a turn
 * swaps two pairs of panels and ends in BeforePageAnimationComplete; leaving plays the closing and
 * then loads a scene. Page turns share m_nPageNumber and m_nBeforePageNumber, which must hold
 * still until the turn ends, and the guard flags see to that. Progress and the chosen chapter
 * travel between scenes through the settings.
 */
#include "shell/main_menu/main_menu_scene_event_script.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/guarded_call.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "shell/main_menu/chapter_names.h"
#include "shell/managers/bgm_maneger.h"
#include "shell/managers/fade_screen_manager.h"
#include "shell/managers/unlock_state_manager.h"
#include "shell/top_bar_rest.h"

namespace {

constexpr int kPanelCount = 16;
constexpr float kUpperPanelY = 210, kLowerPanelY = -210;
const engine::Color kCurrentPageColour = engine::Color::Bytes(54, 4, 61);
const engine::Color kOtherPageColour = engine::Color::Bytes(255, 255, 255);

// Being listed decides the way out: a listed chapter gets this title on the curtain and goes
// straight to its practice scene, while 4, 7, 8, 9, 12 and 13 are absent and go to "SubMenuScene".
struct CurtainTitle {
  int chapter;
  const char* title;
  int fontSize;
};

// The curtain of the single-unit chapters, which open their practice scene directly.
constexpr CurtainTitle kSingleUnitCurtains[] = {
    {1, "大きな数", 66},           {2, "折れ線グラフと表", 60}, {3, "角", 60},
    {5, "垂直・平行と四角形", 58}, {6, "がい数", 66},           {10, "面積", 66},
    {11, "整理のしかた", 66},      {14, "変わり方", 66},        {15, "立体", 66},
};

// The page of the stored chapter, 0 when none (or no valid one) was ever chosen.
int StoredChapterPage(const engine::Settings& settings) {
  const int chapter = settings.GetInt("SelectMainMenuNumber", 0);
  if (chapter < 1 || chapter > shell::kChapterCount) return 0;
  // Truncation pairs the chapters: 4 gives 2.5 and so page 2, 5 gives page 3, 15 gives page 8.
  return static_cast<int>(chapter * 0.5 + 0.5);
}

}  // namespace

// Callers check the result for null, so a missing object costs only the steps that depend on it.
engine::SceneObject* CMainMenuSceneEventScript::Find(const std::string& name) const {
  return World().GetObject(name, TypeName());
}

engine::SceneObject* CMainMenuSceneEventScript::Panel(int nPanelNumber) const {
  return Find("Menu" + std::to_string(nPanelNumber));
}

void CMainMenuSceneEventScript::OnStart() {
  m_bAnimation = false;
  m_bPageMoveAnimation = false;
  m_nPageNumber = 1;
  m_nBeforePageNumber = 2;
  StartAnimation();
  CBGMManeger* music = CBGMManeger::Instance();
  music->SetClip(1);
  music->PlayFadeIn(0.2f, 1);
  // Assigned after StartAnimation but in time: they are first needed in StartAnimationComplate,
  // once the upper panel has landed.
  m_PrevButtonObj = Find("Prev_Button");
  m_NextButtonObj = Find("Next_Button");
}

void CMainMenuSceneEventScript::StartAnimation() {
  using engine::Tween;
  engine::Engine& world = World();
  m_bPageMoveAnimation = true;
  // Marks are set before the panels slide in, so they do not change in view.
  SetLockState();
  // The upper panel lands after 0.25 + 0.5 = 0.75 s, later than the lower one at 0.6 s, so its
  // completion continues the opening. m_bPageMoveAnimation stays up until that step.
  if (engine::SceneObject* upper = Panel(2 * m_nPageNumber - 1))
    Tween::MoveY(*upper, kUpperPanelY, 0.5f)
        .SetDelay(0.25f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(engine::GuardedCall(*this, &CMainMenuSceneEventScript::StartAnimationComplate));
  if (engine::SceneObject* lower = Panel(2 * m_nPageNumber))
    Tween::MoveY(*lower, kLowerPanelY, 0.5f).SetDelay(0.1f).SetEase(engine::Ease::OutBack);
  engine::SceneObject* pageUi = Find("PageMoveUI");
  if (engine::CanvasGroup* group = pageUi ? pageUi->GetComponent<engine::CanvasGroup>() : nullptr)
    Tween::Fade(*group, 1, 0.5f).SetDelay(0.4f).SetEase(engine::Ease::Linear);
  if (engine::SceneObject* topBar = Find("TopBar")) Tween::MoveY(*topBar, shell::TopBarRestY(world, *topBar), 0.4f);
  if (engine::SceneObject* bottomBar = Find("BottomBar"))
    Tween::MoveY(*bottomBar, -687.7f, 0.4f).SetDelay(0.2f).SetEase(engine::Ease::OutBack);
  // Arrives after 0.6 s, before StartAnimationComplate starts the endless drift, so the two tweens
  // do not pull on the same y.
  if (engine::SceneObject* stars = Find("Stars"))
    Tween::MoveY(*stars, 530, 0.4f).SetDelay(0.2f).SetEase(engine::Ease::OutBack);
  engine::SceneObject* clearNumber = Find("ClearNumber_Text");
  if (engine::Text* text = clearNumber ? clearNumber->GetComponent<engine::Text>() : nullptr)
    text->SetText(std::to_string(CUnlockStateManager::Instance()->GetTotalSubMenuUnlockCount()) + "/30");
  engine::SceneObject* month = Find("Month_Text");
  if (engine::Text* text = month ? month->GetComponent<engine::Text>() : nullptr)
    text->SetText(std::to_string(world.Dates().Now().Month()) + "月");
  // Reset icons show only when "PlayModeNumber" is 1; a missing key counts as 0 and hides them.
  const bool managing = world.Settings().GetInt("PlayModeNumber", 0) == 1;
  for (int n = 1; n <= kPanelCount; ++n)
    if (engine::SceneObject* icon = Find("Menu_" + std::to_string(n) + "_ResetIcon"))
      icon->SetLocalScale(managing ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 0});
}

// Page 0 (no stored chapter) and page 1 need no turn, so the guard drops at once. A higher page is
// reached in a single turn from page 1, and the guard then drops in BeforePageAnimationComplete.
void CMainMenuSceneEventScript::StartAnimationComplate() {
  engine::Engine& world = World();
  const int page = StoredChapterPage(world.Settings());
  if (page > 1) {
    ScalePageButton(m_PrevButtonObj.Get(), 1);
    if (page == MaxPageNumber) ScalePageButton(m_NextButtonObj.Get(), 0);
    PageNumberBoxMovieAndChangeFontColor(1, page);
  } else {
    m_bPageMoveAnimation = false;
  }
  // Sways between 530 and 570 without end, until PlayCloseAnimation kills the tween.
  if (engine::SceneObject* stars = Find("Stars"))
    engine::Tween::MoveY(*stars, 570, 5).SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo);
  if (world.Settings().GetInt("ReviewOnegaiOK", 0) != 1) CheckReviewOnegai();
}

// Scale 0 hides the button and 1 shows it; null is accepted because the stored references may be
// empty.
void CMainMenuSceneEventScript::ScalePageButton(engine::SceneObject* button, float scale) {
  if (button) engine::Tween::Scale(*button, {scale, scale, scale}, 0.3f);
}

void CMainMenuSceneEventScript::SetLockState() {
  for (int n = 1; n <= shell::kChapterCount; ++n)
    if (engine::SceneObject* panel = Panel(n)) SetMenuLock(*panel);
}

// Only removes locks and reveals cleared marks, never the reverse, so it needs a freshly built
// panel; a progress reset therefore shows up through the scene reload.
void CMainMenuSceneEventScript::SetMenuLock(engine::SceneObject& panel) {
  const engine::SceneObject* units = panel.Child(2);
  if (!units) {
    engine::LogError(panel.Path() + " has no unit entries (child 2)");
    return;
  }
  // Takes a unit counted from 1 and a child index, 0 for the cleared mark and 1 for the lock.
  auto mark = [units](int unit, int index) -> engine::SceneObject* {
    const engine::SceneObject* entry = units->Child(unit - 1);
    return entry ? entry->Child(index) : nullptr;
  };
  const int count = units->ChildCount();
  // The first unit is open from the start, whatever is stored.
  if (engine::SceneObject* lock = mark(1, 1)) lock->SetLocalScale({0, 0, 0});
  for (int u = 1; u <= count; ++u) {
    // Despite its name the key records that unit u is cleared, as in "Menu4_2_Unlock". With units
    // 1 and 2 of three cleared, both get their star and units 2 and 3 lose their lock.
    if (World().Settings().GetInt(panel.Name() + "_" + std::to_string(u) + "_Unlock") != 1) continue;
    if (engine::SceneObject* cleared = mark(u, 0)) cleared->SetLocalScale({1, 1, 1});
    // The last unit has no successor to open.
    if (u < count)
      if (engine::SceneObject* lock = mark(u + 1, 1)) lock->SetLocalScale({0, 0, 0});
  }
}

// On page 1 the number is put back and nothing moves. Otherwise the new page must be in
// m_nPageNumber before the turn starts, since the one-argument overload reads it there.
void CMainMenuSceneEventScript::PrevButtonAnimationComplete() {
  const int page = m_nPageNumber;
  m_nPageNumber = page - 1;
  if (page < 2) {
    m_nPageNumber = 1;
    return;
  }
  // Going from 2 to 1 hides the previous button; any other step back shows the next button, which
  // matters when leaving page 8.
  if (page == 2)
    ScalePageButton(m_PrevButtonObj.Get(), 0);
  else
    ScalePageButton(m_NextButtonObj.Get(), 1);
  PageNumberBoxMovieAndChangeFontColor(page);
}

// Mirror of the step back: from 7 to 8 the next button goes, and any other step shows the previous
// button, which matters when leaving page 1.
void CMainMenuSceneEventScript::NextButtonAnimationComplete() {
  const int page = m_nPageNumber;
  m_nPageNumber = page + 1;
  if (page + 1 > MaxPageNumber) {
    m_nPageNumber = MaxPageNumber;
    return;
  }
  if (page == MaxPageNumber - 1)
    ScalePageButton(m_NextButtonObj.Get(), 0);
  else
    ScalePageButton(m_PrevButtonObj.Get(), 1);
  PageNumberBoxMovieAndChangeFontColor(page);
}

// Jumps any distance, so both buttons are set from the target page alone. The two page numbers
// must differ: with equal ones the turn would end by hiding the page it just brought in.
void CMainMenuSceneEventScript::PageNumberBoxMovieAndChangeFontColor(int nBeforeNumber, int nNowPageNumber) {
  m_nPageNumber = nNowPageNumber;
  const bool first = nNowPageNumber == 1, last = nNowPageNumber == MaxPageNumber;
  ScalePageButton(m_PrevButtonObj.Get(), first ? 0 : 1);
  ScalePageButton(m_NextButtonObj.Get(), last ? 0 : 1);
  PageNumberBoxMovieAndChangeFontColor(nBeforeNumber);
}

void CMainMenuSceneEventScript::PageNumberBoxMovieAndChangeFontColor(int nBeforeNumber) {
  using engine::Tween;
  m_nBeforePageNumber = nBeforeNumber;
  m_bAnimation = true;
  engine::SceneObject* current = Find(std::to_string(m_nPageNumber));
  // The -1.5 matches the offset the scene builder gave the box.
  if (engine::SceneObject* box = Find("PageNumber_Box"); box && current)
    Tween::LocalMoveX(*box, current->LocalPosition().x - 1.5f, 0.5f).SetEase(engine::Ease::InOutQuad);
  engine::SceneObject* before = Find(std::to_string(m_nBeforePageNumber));
  // Both colour changes wait 0.3 s and take 0.2 s, so they finish together with the box's 0.5 s
  // move.
  if (engine::Text* text = before ? before->GetComponent<engine::Text>() : nullptr)
    Tween::ColorTo(*text, kOtherPageColour, 0.2f).SetDelay(0.3f);
  if (engine::Text* text = current ? current->GetComponent<engine::Text>() : nullptr)
    Tween::ColorTo(*text, kCurrentPageColour, 0.2f).SetDelay(0.3f);
  MovePage(m_nBeforePageNumber < m_nPageNumber);
}

// Moving left from page 3 to 4 sends panels 5 and 6 to x = -800 and brings 7 and 8 in from 800;
// moving right swaps the signs.
void CMainMenuSceneEventScript::MovePage(bool bMoveLeft) {
  using engine::Tween;
  m_bPageMoveAnimation = true;
  // Pages out of view have scale zero, so the entering page must be scaled up before its panels
  // move.
  if (engine::SceneObject* page = Find("Page" + std::to_string(m_nPageNumber))) page->SetLocalScale({1, 1, 1});
  const float x = bMoveLeft ? 800.0f : -800.0f;
  const int before = m_nBeforePageNumber, now = m_nPageNumber;
  if (engine::SceneObject* panel = Panel(2 * before - 1))
    Tween::MoveX(*panel, -x, 0.5f).SetEase(engine::Ease::InOutQuad);
  engine::SceneObject* lastToLeave = Panel(2 * before);
  // This panel starts 0.1 s late and finishes at 0.6 s, after the upper one, so its completion can
  // end the turn and hide the old page.
  if (lastToLeave)
    Tween::MoveX(*lastToLeave, -x, 0.5f)
        .SetDelay(0.1f)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete(engine::GuardedCall(*this, &CMainMenuSceneEventScript::BeforePageAnimationComplete));
  if (engine::SceneObject* panel = Panel(2 * now - 1)) {
    // Sets both coordinates: the panel may rest on the wrong side from an earlier turn, and those
    // of page 1 may come back from either side.
    panel->SetLocalPosition({x, kUpperPanelY, 0});
    Tween::MoveX(*panel, 0, 0.5f).SetEase(engine::Ease::InOutQuad);
  }
  if (engine::SceneObject* panel = Panel(2 * now)) {
    panel->SetLocalPosition({x, kLowerPanelY, 0});
    Tween::MoveX(*panel, 0, 0.5f).SetDelay(0.1f).SetEase(engine::Ease::InOutQuad);
  }
  // Without the leaving panel nothing would end the turn; end it now rather than lock the menu.
  if (!lastToLeave) BeforePageAnimationComplete();
}

// Hides the page recorded as left and lowers both guards, so presses and the back key work again.
void CMainMenuSceneEventScript::BeforePageAnimationComplete() {
  if (engine::SceneObject* page = Find("Page" + std::to_string(m_nBeforePageNumber))) page->SetLocalScale({0, 0, 0});
  m_bPageMoveAnimation = false;
  m_bAnimation = false;
}

void CMainMenuSceneEventScript::OutAnimation() {
  // Raised before the closing starts, so that a further press cannot start a second way out.
  m_bIsLeaving = true;
  PlayCloseAnimation(&CMainMenuSceneEventScript::OutAnimationComplate);
}

// Moves only the panels of the current page. The page-move guard goes up and is not lowered here,
// because a scene load follows.
void CMainMenuSceneEventScript::PlayCloseAnimation(void (CMainMenuSceneEventScript::*onTopBarGone)()) {
  using engine::Tween;
  m_bPageMoveAnimation = true;
  if (engine::SceneObject* stars = Find("Stars")) {
    // Without this the endless sway would keep driving y against the move to 800.
    Tween::KillTarget(*stars);
    Tween::MoveY(*stars, 800, 0.7f);
  }
  // Finishes at 0.5 + 0.7 = 1.2 s, while the other moves are done by 0.9 s, so the scene changes
  // only after everything has left.
  if (engine::SceneObject* topBar = Find("TopBar"))
    Tween::MoveY(*topBar, 800, 0.7f).SetDelay(0.5f).OnComplete(engine::GuardedCall(*this, onTopBarGone));
  if (engine::SceneObject* bottomBar = Find("BottomBar"))
    Tween::MoveY(*bottomBar, -800, 0.4f).SetDelay(0.5f).SetEase(engine::Ease::OutBack);
  if (engine::SceneObject* upper = Panel(2 * m_nPageNumber - 1))
    Tween::MoveY(*upper, 900, 0.7f).SetEase(engine::Ease::InBack);
  if (engine::SceneObject* lower = Panel(2 * m_nPageNumber))
    Tween::MoveY(*lower, 900, 0.7f).SetDelay(0.2f).SetEase(engine::Ease::InBack);
  engine::SceneObject* pageUi = Find("PageMoveUI");
  if (engine::CanvasGroup* group = pageUi ? pageUi->GetComponent<engine::CanvasGroup>() : nullptr)
    Tween::Fade(*group, 0, 0.5f).SetDelay(0.2f).SetEase(engine::Ease::Linear);
  CBGMManeger::Instance()->VolumeFadeOut(1);
}

// Chapter 5 is in the curtain table, so its title shows and FadeInAnimationComplete follows;
// chapter 4 is not and loads "SubMenuScene".
void CMainMenuSceneEventScript::OutAnimationComplate() {
  const int chapter = World().Settings().GetInt("SelectMainMenuNumber", 1);
  m_bPageMoveAnimation = true;
  for (const CurtainTitle& curtain : kSingleUnitCurtains) {
    if (curtain.chapter != chapter) continue;
    if (CFadeScreenManager* fade = CFadeScreenManager::Instance())
      fade->FadeInAndMoveNextScene(engine::GuardedCall(*this, &CMainMenuSceneEventScript::FadeInAnimationComplete),
                                   curtain.title, curtain.fontSize, true);
    else
      FadeInAnimationComplete();  // no curtain to show: go on without it
    return;
  }
  World().LoadScene("SubMenuScene");
}

// The chapter is read again from the settings because the callback takes no arguments. The scene
// is always that of unit 1: chapter 5 loads "Menu5_1ContentsScene".
void CMainMenuSceneEventScript::FadeInAnimationComplete() {
  const int chapter = World().Settings().GetInt("SelectMainMenuNumber", 1);
  World().LoadScene("Menu" + std::to_string(chapter) + "_1ContentsScene");
}

// Makes ResetOutAnimation callable by name for the delayed Invoke in ReSetYesButtonEvent; the
// string here must equal the one passed there.
const engine::MethodTable* CMainMenuSceneEventScript::Methods() const {
  static const auto table = engine::MakeMethods<CMainMenuSceneEventScript>(
      {{"ResetOutAnimation", &CMainMenuSceneEventScript::ResetOutAnimation}});
  return &table;
}
