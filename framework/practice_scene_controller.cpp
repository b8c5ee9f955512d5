#include "framework/practice_scene_controller.h"

#include <limits>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/guarded_call.h"
#include "framework/level_lock.h"
#include "framework/level_select_menu.h"
#include "framework/practice_mode.h"
#include "framework/unit_names.h"
#include "shell/managers/admob_manager.h"
#include "shell/managers/bgm_maneger.h"
#include "shell/managers/congratulation_dialog_manager.h"
#include "shell/managers/fade_screen_manager.h"
#include "shell/managers/line_list.h"
#include "shell/managers/sound_maneger.h"
#include "shell/managers/star_unlock_manager.h"
#include "shell/managers/unlock_state_manager.h"

namespace framework {
namespace {

constexpr int kPracticeTrack = 2;
constexpr int kStarsPerLevel = 5;

}  // namespace

PracticeSceneController::PracticeSceneController(const UnitDef& unit)
    : m_unit(&unit), m_strClassName(ControllerClassName(unit)) {}

void PracticeSceneController::SetIsAnimation(bool on) {
  // Nothing may reopen input once the scene is on its way out.
  if (m_bLeaving) return;
  m_bIsAnimation = on;
}

const engine::MethodTable* PracticeSceneController::Methods() const {
  static const auto table = engine::MakeMethods<PracticeSceneController>({
      {"DelayPlaySoundBoing", &PracticeSceneController::DelayPlaySoundBoing},
      {"DelayGoNextScene", &PracticeSceneController::DelayGoNextScene},
  });
  return &table;
}

void PracticeSceneController::OnStart() {
  m_nScreenModeNumber = 0;
  m_bIsAnimation = true;
  PanelFadeOut();
  CUnlockStateManager::Instance()->SetCategoryNumberAndSubMenuNumber(m_strClassName);
}

void PracticeSceneController::PanelFadeOut() {
  if (CFadeScreenManager* curtain = CFadeScreenManager::Instance()) {
    curtain->FadeOutScreen(engine::GuardedCall(*this, &PracticeSceneController::FadeOutAnimationComplete),
                           m_unit->openTitle, m_unit->openSize, true);
    CheckUnlockState();
    return;
  }
  // Without a curtain the scene still opens, at once.
  CheckUnlockState();
  FadeOutAnimationComplete();
}

void PracticeSceneController::FadeOutAnimationComplete() {
  CBGMManeger* music = CBGMManeger::Instance();
  music->SetClip(kPracticeTrack);
  music->PlayFadeIn(0.2f, 0.7f);
  SetIsAnimation(false);
  m_nScreenModeNumber = 1;
  LevelSelectMenuMoveToAnimationComplete();
  if (CAdmobManager* ads = Adverts()) ads->BannerShow();
}

void PracticeSceneController::CheckUnlockState() {
  engine::SceneObject* cards = World().GetObject("LevelSelectMenuSliderList", m_strClassName);
  if (!cards) return;
  // Card a shows level a + 1; card 0 is never locked. Lock icons are only ever hidden here.
  for (int a = 1; a < cards->ChildCount(); ++a) {
    if (!IsLevelOpen(World().Settings(), *m_unit, a + 1)) continue;
    engine::SceneObject* face = cards->Child(a)->Child(0);
    engine::SceneObject* lock = face ? face->Child(0) : nullptr;
    if (lock) lock->SetLocalScale({0, 0, 0});
  }
}

void PracticeSceneController::LevelSelectMenuAnimationStart() {
  if (m_bLeaving) return;
  SetIsAnimation(true);
  if (CLineList* drawing = CLineList::Instance()) drawing->LineInitilize();
  if (LevelSelectMenu* menu = Menu())
    menu->LevelSelectMenuMoveDown(
        engine::GuardedCall(*this, &PracticeSceneController::LevelSelectMenuMoveToAnimationComplete));
  CheckUnlockState();
  Invoke("DelayPlaySoundBoing", 0.1f);
  m_nScreenModeNumber = 1;
  for (int level = 1; level <= m_unit->LevelCount(); ++level) {
    if (!m_unit->CleansUp(level)) continue;
    engine::SceneObject* modeObject = World().GetObject(ModeName(level), m_strClassName);
    if (!modeObject) continue;
    if (PracticeMode* mode = modeObject->GetComponent<PracticeMode>())
      mode->DestoryObject();
    else
      engine::LogError(m_strClassName + ": the object " + std::string(ModeName(level)) + " carries no mode");
  }
}

void PracticeSceneController::DelayPlaySoundBoing() { CSoundManeger::Instance()->PlayBoing(); }

void PracticeSceneController::LevelSelectMenuMoveToAnimationComplete() {
  SetIsAnimation(false);
  engine::SceneObject* panels = World().GetObject("Canvas", m_strClassName);
  if (!panels) return;
  for (int i = 0; i < panels->ChildCount(); ++i) panels->Child(i)->SetLocalScale({0, 0, 0});
}

void PracticeSceneController::UnlockCheck(const std::string& strDialogText) {
  CUnlockStateManager* store = CUnlockStateManager::Instance();
  // Counts on without limit, short of the largest stored integer (a hand-edited file).
  if (store->m_nStarUnlockCount < std::numeric_limits<int>::max()) ++store->m_nStarUnlockCount;
  // Stored before it is compared, so the stored count always matches the counted answers.
  store->SetStarUnlockCount();
  const int count = store->m_nStarUnlockCount;
  CStarUnlockManager* stars = CStarUnlockManager::Instance();
  if (count == kStarsPerLevel) {
    store->SetLevelUnlock();
    // A press that acts after the child went back (its bounce still running) completes the level
    // under the level menu, whose locks were refreshed on the way back.
    if (m_nScreenModeNumber == 1) CheckUnlockState();
    if (stars) stars->SetUnlockStar(kStarsPerLevel);
    if (CCongratulationDialogManager* dialog = CCongratulationDialogManager::Instance())
      dialog->ShowDialog(strDialogText);
    CSoundManeger::Instance()->PlayNextStage();
    return;
  }
  if (count > kStarsPerLevel) return;
  // Without a star panel there is no flight whose end would release input, so none is locked.
  if (stars) {
    SetIsAnimation(true);
    stars->PlayUnlockAnimation(store->GetMaxStarUnlockCount(),
                               engine::GuardedCall(*this, &PracticeSceneController::UnlockAnimationComplete));
  }
  CSoundManeger::Instance()->PlayKira1();
}

void PracticeSceneController::UnlockAnimationComplete() { SetIsAnimation(false); }

void PracticeSceneController::ChangeSceneFadeInAnimationStart() {
  if (m_bLeaving) return;
  m_bIsAnimation = true;
  m_bLeaving = true;
  CFadeScreenManager* curtain = CFadeScreenManager::Instance();
  if (curtain)
    curtain->FadeInAndMoveNextScene(engine::GuardedCall(*this, &PracticeSceneController::FadeInAnimationComplete),
                                    m_unit->closeTitle, m_unit->closeSize, true);
  CBGMManeger::Instance()->VolumeFadeOut(1);
  if (CAdmobManager* ads = Adverts()) {
    if (m_unit->leaveTo == LeaveTo::ChapterMenu)
      ads->BannerHide();
    else
      ads->DestoryADS();
  }
  if (!curtain) FadeInAnimationComplete();
}

void PracticeSceneController::FadeInAnimationComplete() {
  if (m_unit->leaveTo == LeaveTo::ChapterMenu)
    DelayGoNextScene();
  else
    Invoke("DelayGoNextScene", 0.7f);
}

void PracticeSceneController::DelayGoNextScene() {
  if (m_unit->leaveTo == LeaveTo::UnitMenu) {
    World().LoadScene("SubMenuScene");
    return;
  }
  // The adverts component loads the chapter menu itself once the interstitial is over.
  if (CAdmobManager* ads = Adverts())
    ads->InterstitialShow();
  else
    World().LoadScene("MainMenuScene");
}

CAdmobManager* PracticeSceneController::Adverts() const {
  engine::SceneObject* o = World().GetObject("AdmobManager", m_strClassName);
  return o ? o->GetComponent<CAdmobManager>() : nullptr;
}

LevelSelectMenu* PracticeSceneController::Menu() const {
  engine::SceneObject* o = World().GetObject("LevelSelectMenu", m_strClassName);
  return o ? o->GetComponent<LevelSelectMenu>() : nullptr;
}

}  // namespace framework
