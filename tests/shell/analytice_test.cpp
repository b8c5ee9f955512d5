/*
 * Checks which canvas match values CAnalytice sets for a given screen shape and scene name. Each
 * case registers a small scene with two canvases and the component, loads it, and reads both
 * scalers after one frame.
 */
#include "shell/managers/analytice.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "shell/ui_kit.h"

namespace {

TEST(Analytice, OnlyScreensTallerThanTwoToOneChangeTheMatch) {
  struct Case {
    int width, height;
    const char* scene;
    float canvas, topBar;
  };
  // 2340 / 1080 is about 2.17, above the limit of 2, while 1280 / 720 is about 1.78. On a tall
  // screen StartScene changes the main canvas and leaves the top bar at its 0.2.
  const Case cases[] = {
      {1080, 2160, "PracticeScene", 0.1f, 0.2f},  // exactly 2:1: the scene's own values stay
      {1080, 2340, "PracticeScene", 0.5f, 0.7f},
      {1080, 2340, "StartScene", 0.5f, 0.2f},
      {720, 1280, "StartScene", 0.1f, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.height) + " " + c.scene);
    engine::Harness::Options options;
    options.width = c.width;
    options.height = c.height;
    engine::Harness h(std::move(options));
    h.World().RegisterScene(c.scene, [](engine::Engine& world) {
      ui::MakeCanvas(world, "Canvas", ui::kMainCanvasOrder, 0.1f);
      ui::MakeCanvas(world, "TopBarCanvase", ui::kTopBarCanvasOrder, 0.2f);
      world.CreateObject("Analytice").AddComponent<CAnalytice>();
    });
    h.Load(c.scene);
    h.Frames(1);
    EXPECT_FLOAT_EQ(h.Find("Canvas")->GetComponent<engine::CanvasScaler>()->Match(), c.canvas);
    EXPECT_FLOAT_EQ(h.Find("TopBarCanvase")->GetComponent<engine::CanvasScaler>()->Match(), c.topBar);
  }
}

}  // namespace
