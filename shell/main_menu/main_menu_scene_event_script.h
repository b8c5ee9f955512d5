#pragma once
// The chapter menu: its opening, the 8 pages of 2 chapter panels, the lock and cleared marks, the
// "n/30" count, the way out to a chapter, the progress reset of the managing mode and the store
// review request.
//
//   world.CreateObject("MainMenuSceneEventScript").AddComponent<CMainMenuSceneEventScript>();
//
// Page p shows the panels "Menu<2p-1>" (upper) and "Menu<2p>" (lower) inside "Page<p>"; chapter c
// sits on page (c + 1) / 2. The menu opens on page 1 and then turns to the page of the stored
// "SelectMainMenuNumber" (1..15; any other value counts as none). Guards: m_bAnimation during a
// page turn (presses and the back key wait), m_bPageMoveAnimation during the opening, a page turn
// and the closing (the back key waits), m_bIsLeaving from the moment the menu starts to leave
// for a chapter or to reload after a reset (presses are dropped, so a leave never runs twice, and
// the back key does nothing, as it does while a press bounces).
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

class CMainMenuSceneEventScript final : public engine::Component {
 public:
  static constexpr int MaxPageNumber = 8;

  // Page turns.
  void PrevButtonAnimationComplete();
  void NextButtonAnimationComplete();
  void PageNumberBoxMovieAndChangeFontColor(int nBeforeNumber);
  void PageNumberBoxMovieAndChangeFontColor(int nBeforeNumber, int nNowPageNumber);
  void MovePage(bool bMoveLeft);
  void BeforePageAnimationComplete();
  // Lock and cleared marks of the 15 chapter panels.
  void SetLockState();
  void SetMenuLock(engine::SceneObject& panel);
  // Opening and leaving.
  void StartAnimation();
  void StartAnimationComplate();
  void OutAnimation();
  void OutAnimationComplate();
  void FadeInAnimationComplete();
  // Progress reset (managing mode).
  void ResetStar(int nCategoryNumber);
  void ReSetYesButtonEvent();
  void ResetOutAnimation();
  void ReloadScene();
  // Store review request.
  void CheckReviewOnegai();
  void ReviewYesButtonEvent();
  void ReviewNoButtonEvent();

  bool m_bAnimation = false;
  int m_nPageNumber = 1;
  int m_nBeforePageNumber = 2;
  bool m_bPageMoveAnimation = false;
  engine::Ref<engine::SceneObject> m_PrevButtonObj, m_NextButtonObj;
  int m_nResetCategoryNumber = 0;
  bool m_bIsLeaving = false;

  void OnStart() override;
  const engine::MethodTable* Methods() const override;
  std::string_view TypeName() const override { return "CMainMenuSceneEventScript"; }

 private:
  // The closing slide of the bars, stars, panels and page controls; `onTopBarGone` runs when the
  // top bar has left (1.2 s).
  void PlayCloseAnimation(void (CMainMenuSceneEventScript::*onTopBarGone)());
  engine::SceneObject* Find(const std::string& name) const;
  engine::SceneObject* Panel(int nPanelNumber) const;
  void ScalePageButton(engine::SceneObject* button, float scale);
};
