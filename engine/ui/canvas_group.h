#pragma once
// Alpha for a whole subtree, and whether the subtree takes pointer presses.
//
// The alphas of nested groups multiply. With blocksRaycasts off, nothing in the subtree can be
// hit: presses go to whatever lies beneath.
#include <memory>

#include "engine/scene/component.h"

namespace engine {

class CanvasGroup final : public Component {
 public:
  float Alpha() const { return m_alpha; }
  void SetAlpha(float a) { SetDrawn(m_alpha, a); }
  bool BlocksRaycasts() const { return m_blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { m_blocksRaycasts = on; }

  std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }
  std::string_view TypeName() const override { return "CanvasGroup"; }
  ComponentRole Role() const override { return ComponentRole::CanvasGroup; }

 private:
  float m_alpha = 1;
  bool m_blocksRaycasts = true;
};

}  // namespace engine
