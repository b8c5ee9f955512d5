// The shared objects of every practice scene, the common dialog box, and the managers' templates,
// laid out for the 720 x 1280 portrait reference.
//
// "TopBarCanvase" holds, in draw order: "TopBar" (the back button and "ModeNameText" of the
// framework on its left, "FreeDrawButton" and the star panel on its right), then the title
// curtain that CFadeScreenManager hangs there on first use.
#include "shell/practice_shared_objects.h"

#include "engine/ui/particle_system.h"
#include "shell/managers/star_unlock_manager.h"
#include "shell/ui_kit.h"

namespace shell {
namespace {

constexpr float kTopBarHeight = 142;
constexpr float kStarSize = 52;
constexpr float kStarSpacing = 58;

// Five slots (each with its star picture as child 0), then the particle trail as child 5.
engine::SceneObject& BuildStarPanel(engine::Engine& world, engine::SceneObject& topBar) {
  engine::SceneObject& panel = ui::MakeNode(world, topBar, "StarPanel", {kStarSpacing * 5, kStarSize});
  panel.SetAnchors({1, 0.5f}, {1, 0.5f});
  ui::Place(panel, {-12 - kStarSpacing * 2.5f, 0});
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject& slot = ui::MakeImage(world, panel, "StarSlot" + std::to_string(i + 1), {kStarSize, kStarSize},
                                              engine::Color::Bytes(255, 255, 255, 90), "Object/star");
    slot.GetComponent<engine::Image>()->SetRaycastTarget(false);
    ui::Place(slot, {(i - 2) * kStarSpacing, 0});
    engine::SceneObject& star = ui::MakeImage(world, slot, "Star", {kStarSize, kStarSize}, ui::kPanelColour, "Object/star");
    star.GetComponent<engine::Image>()->SetRaycastTarget(false);
    star.SetLocalScale({0, 0, 0});
  }
  engine::SceneObject& trail = ui::MakeNode(world, panel, "StarParticle", {kStarSize, kStarSize});
  // Longer than a flight: the flight's end stops it.
  trail.AddComponent<engine::ParticleSystem>().SetDuration(2.0f);
  trail.SetLocalScale({0, 0, 0});
  panel.AddComponent<CStarUnlockManager>();
  return panel;
}

}  // namespace

PracticeSharedObjects BuildPracticeSharedObjects(engine::Engine& world, bool wantsInterstitial) {
  (void)wantsInterstitial;
  PracticeSharedObjects shared{};
  engine::SceneObject& canvas = ui::MakeCanvas(world, "TopBarCanvase", ui::kTopBarCanvasOrder, 0.0f);
  shared.topBarCanvas = &canvas;

  engine::SceneObject& topBar = ui::MakeImage(world, canvas, "TopBar", {0, kTopBarHeight}, ui::kTopBarColour);
  topBar.SetAnchors({0, 1}, {1, 1});
  ui::Place(topBar, {0, -kTopBarHeight / 2});
  shared.topBar = &topBar;

  shared.starPanel = &BuildStarPanel(world, topBar);
  return shared;
}

}  // namespace shell
