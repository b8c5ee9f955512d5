/*
 * Computes how many pixels one canvas unit covers and sizes root canvases to match. A changed
 * match value goes through Refit to the canvas on the same object, which asks its scaler for the
 * new scale and resizes its rect.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/scene/engine.h"

namespace engine {

namespace {

constexpr Vec2 kReferenceResolution{720, 1280};

}  // namespace

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
  if (screenWidth <= 0 || screenHeight <= 0) return 1;
  // A 1440 x 1280 screen gives logs 1 and 0: match 0 yields scale 2, match 1 yields 1, and 0.5
  // yields about 1.41.
  const float logWidth = std::log2(screenWidth / kReferenceResolution.x);
  const float logHeight = std::log2(screenHeight / kReferenceResolution.y);
  return std::pow(2.0f, Lerp(logWidth, logHeight, m_match));
}

void CanvasScaler::SetMatch(float m) {
  SetDrawn(m_match, m);
  Refit();
}

void CanvasScaler::Refit() {
  if (!Attached()) return;
  if (Canvas* canvas = Object().GetComponent<Canvas>()) canvas->FitToScreen();
}

float Canvas::ScaleFactor() const {
  const SceneObject& o = Object();
  if (o.Parent()) {
    // The topmost ancestor decides, even past canvases in between; if it has no canvas the scale
    // is 1.
    for (const SceneObject* p = o.Parent(); p; p = p->Parent())
      if (!p->Parent()) {
        const Canvas* root = p->GetComponent<Canvas>();
        return root ? root->ScaleFactor() : 1;
      }
  }
  const CanvasScaler* scaler = o.GetComponent<CanvasScaler>();
  if (!scaler) return 1;
  AppServices& app = o.World().App();
  return scaler->ScaleFactorFor(static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight()));
}

void Canvas::FitToScreen() {
  SceneObject& o = Object();
  if (o.Parent() || !o.IsRect()) return;
  const AppServices& app = o.World().App();
  const float k = ScaleFactor();
  o.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  o.SetPivot({0.5f, 0.5f});
  o.SetAnchoredPosition({0, 0});
  // At scale 2, a 1440 x 2560 screen becomes a rect of 720 x 1280 units.
  o.SetSizeDelta({static_cast<float>(app.ScreenWidth()) / k, static_cast<float>(app.ScreenHeight()) / k});
}

}  // namespace engine
