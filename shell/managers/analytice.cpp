// Screen-aspect fitting: on screens taller than 2:1 the canvases match more by height.
#include "shell/managers/analytice.h"

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "shell/managers/component_lookup.h"

namespace {

constexpr const char* kWho = "CAnalytice";

// A canvas that is absent or has no scaler is skipped, so the other canvas can still be fitted.
void SetMatch(engine::Engine& world, const char* canvasName, float match) {
  engine::SceneObject* canvas = world.GetObject(canvasName, kWho);
  if (auto* scaler = shell::Need<engine::CanvasScaler>(canvas, kWho, "CanvasScaler")) scaler->SetMatch(match);
}

}  // namespace

void CAnalytice::SetCanvasScalerMatch() {
  engine::Engine& world = World();
  const int width = world.App().ScreenWidth();
  // A width of 0 gives ratio 0, which avoids the division and leaves the canvases alone.
  const float ratio = width > 0 ? static_cast<float>(world.App().ScreenHeight()) / static_cast<float>(width) : 0.0f;
  // Strictly above 2: 1080x2160 gives 2.0 and stops here, 1080x2340 gives about 2.17 and goes on.
  if (!(ratio > 2.0f)) return;
  SetMatch(world, "Canvas", 0.5f);
  if (world.ActiveSceneName() != "StartScene") SetMatch(world, "TopBarCanvase", 0.7f);
}
