#pragma once
// The smallest practice scene for the managers' tests: a main "Canvas" and the shared objects.
//
//   engine::Harness h;
//   LoadPracticeScene(h);   // the scene is built and has started
#include "engine/testing/harness.h"
#include "shell/practice_shared_objects.h"
#include "shell/ui_kit.h"

inline void LoadPracticeScene(engine::Harness& h, bool wantsInterstitial = true) {
  shell::RegisterSharedTemplates(h.World());
  h.World().RegisterScene("PracticeTestScene", [wantsInterstitial](engine::Engine& world) {
    ui::MakeCanvas(world, "Canvas", ui::kMainCanvasOrder, 0.0f);
    shell::BuildPracticeSharedObjects(world, wantsInterstitial);
  });
  h.World().RegisterScene("MainMenuScene", [](engine::Engine& world) { world.CreateObject("Menu"); });
  h.Load("PracticeTestScene");
  h.Frames(1);
}
