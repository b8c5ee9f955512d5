#pragma once
// The objects every practice scene shares, built by one builder that the practice framework calls
// for each unit scene: "TopBarCanvase" with its "TopBar", the star panel, the congratulation
// dialog, "FreeDraw" with "FreeDrawButton", and "AdmobManager".
//
//   shell::PracticeSharedObjects shared = shell::BuildPracticeSharedObjects(world, /*interstitial=*/true);
//   ui::MakeImage(world, *shared.topBar, "ModoruButton", ...);   // the framework adds its own buttons
#include "engine/scene/engine.h"

namespace shell {

struct PracticeSharedObjects {
  engine::SceneObject* topBarCanvas;    // "TopBarCanvase", a root canvas over the scene's "Canvas"
  engine::SceneObject* topBar;          // "TopBar", the bar at its top edge
  engine::SceneObject* freeDrawButton;  // "FreeDrawButton", on the bar; the framework adds its button class
  engine::SceneObject* starPanel;       // the object with CStarUnlockManager, on the bar
  float rightItemsWidth;                // what the drawing button and the stars take at the bar's right end
};

// `wantsInterstitial`: the scene leaves through the interstitial (single-unit chapters).
PracticeSharedObjects BuildPracticeSharedObjects(engine::Engine& world, bool wantsInterstitial);

// The common dialog box (CCommonDialgoBox) under `canvas`, hidden, as its layout requires.
engine::SceneObject& BuildCommonDialogBox(engine::Engine& world, engine::SceneObject& canvas);

// The templates the managers instantiate: "Prefabs/FadeScreenPrefabs" and "Prefabs/drawline".
void RegisterSharedTemplates(engine::Engine& world);

}  // namespace shell
