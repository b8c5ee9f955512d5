#pragma once
// A canvas: the root of a tree of UI objects drawn over the screen, and its screen-fit scaler.
//
//   SceneObject& c = world.CreateUiObject("Canvas");
//   c.AddComponent<engine::Canvas>();
//   c.AddComponent<engine::CanvasScaler>().SetMatch(0.0f);   // reference 720 x 1280
//
// A root canvas covers the screen: its rect is the screen size divided by its scale factor, in
// canvas units, centred on the world origin. The scale factor (pixels per canvas unit) follows
// the scaler: log2 of the width ratio and of the height ratio to the reference resolution
// (720 x 1280), mixed by the match value (0 width, 1 height), as a power of 2. Without a scaler
// it is 1. A root canvas refits the moment its scaler changes, so whatever reads its rect later
// in the same frame (an opening animation aiming at the top edge) sees the new size.
//
// Draw order: canvases by sort order (ties: hierarchy order, root canvases before the persistent
// ones), then hierarchy order within a canvas. A canvas below a root canvas draws with its parent.
// A canvas that clips draws its subtree only inside its rect (scrolling lists).
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Canvas final : public Component {
 public:
  int SortOrder() const { return m_sortOrder; }
  void SetSortOrder(int order) { SetDrawn(m_sortOrder, order); }
  bool Clips() const { return m_clips; }
  void SetClips(bool on) { SetDrawn(m_clips, on); }
  // Pixels per canvas unit for the current screen (1 for a nested canvas: it uses its root's).
  float ScaleFactor() const;
  // Sizes a root canvas's rect to the screen; the engine calls it every frame.
  void FitToScreen();

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }
  std::string_view TypeName() const override { return "Canvas"; }
  ComponentRole Role() const override { return ComponentRole::Canvas; }
  void OnCreate() override { FitToScreen(); }

 private:
  int m_sortOrder = 0;
  bool m_clips = false;
};

class CanvasScaler final : public Component {
 public:
  float Match() const { return m_match; }
  void SetMatch(float m);
  float ScaleFactorFor(float screenWidth, float screenHeight) const;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasScaler>(*this); }
  std::string_view TypeName() const override { return "CanvasScaler"; }

 private:
  void Refit();

  float m_match = 0;
};

}  // namespace engine
