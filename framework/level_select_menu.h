#pragma once
// The level menu of a practice scene, on the object "LevelSelectMenu": which card is selected,
// the state bar under the cards, the next and previous arrows, the caption cross-fade, and the
// menu's move away when a level starts and back when the child returns.
//
//   menu.LevelSelectMenuMoveUp();                          // a level starts
//   menu.LevelSelectMenuMoveDown([this] { ... });          // back from a level, callback at 0.4 s
//
// It takes no input itself: the level select buttons drive the slides, the scene controller the
// return. Children by index: 3 the captions (one per card, each with a CanvasGroup), 4 the state
// bar (one mark image per card), 5 the next arrow, 6 the previous arrow. The object carries a
// CanvasGroup. m_nSelectMenu (from 1) and m_bMoveLeft keep their values while the scene lasts.
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace framework {

class LevelSelectMenu final : public engine::Component {
 public:
  explicit LevelSelectMenu(std::string className) : m_strClassName(std::move(className)) {}

  void LevelSelectMenuMoveUp();
  void LevelSelectMenuMoveDown(std::function<void()> callback);
  void ChangeSliderStateBar(int nNumber);
  void YajirushiShowOrHide(int nSliderCount);
  void SetAlpha(float fValue);

  int m_nSelectMenu = 1;
  bool m_bMoveLeft = false;

  void OnStart() override;
  std::string_view TypeName() const override { return m_strClassName; }

 private:
  void LevelSelectMenuMoveToAnimationComplete();
  void ScaleArrow(int child, float scale);

  std::string m_strClassName;
};

}  // namespace framework
