#pragma once
// The celebration dialog of a practice scene's fifth star.
//
//   if (auto* d = CCongratulationDialogManager::Instance()) d->ShowDialog("すべてクリアしました。");
//
// Children: 0 the light (its children 0 and 1 rotate), 1 the panel (children: 0 the decoration
// that shakes, 1 the message text, 2 the close button). Instance() finds it by type; without one
// it logs "축하다이얼로그를 추가해주십시오" and returns null.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CCongratulationDialogManager final : public engine::Component {
 public:
  static CCongratulationDialogManager* Instance();

  void ShowDialog(const std::string& strText);
  void DialogCloseButtonAnimation();
  void CloseDialog();

  bool m_bDialogShow = false;
  bool m_bAnimation = false;

  void OnStart() override;
  std::string_view TypeName() const override { return "CCongratulationDialogManager"; }

 private:
  void ShakeScaleLoopFunction();
  void RotateLight();
  void StopRotateLight();
  engine::SceneObject* Light() const;
  engine::SceneObject* Panel() const;
  engine::SceneObject* Decoration() const;

  static engine::Ref<CCongratulationDialogManager> m_UnlockStateManager;
};
