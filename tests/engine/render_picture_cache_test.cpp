// The painter's pictures over a route through the app's screens at a phone's size, every frame
// drawn: they stay within the picture cache's budget of bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/system_registry.h"
#include "engine/render/cairo_offscreen.h"
#include "engine/render/picture_cache.h"
#include "engine/testing/harness.h"
#include "engine/testing/script_runner.h"

using namespace engine;

namespace {

// Each step's commands, then how long the frames after them run, each drawn.
struct Step {
  const char* commands;
  double seconds;
};

// Start scene, chapter menu, unit 4_2's menu and level menu, a question, its hint, the fifth star's
// congratulation dialog, and back to the level menu.
constexpr Step kRoute[] = {
    {"load StartScene", 3},
    {"tap Canvas/ObejctList/StartButton", 3},
    {"tap Canvas/Page2/Menu4/Menu_4_StartButton", 4},
    {"tap Canvas/SubMenu4/Row2/Menu2_Button", 2},
    {"tap Canvas/SubMenu4/Row2/Panel/2PlayButton", 3},
    {"tap LevelSelectMenuCanvas/LevelSelectMenu/StartButton", 2},
    {"tap Canvas/EasyMode/Keypad/2\nwait 0.3\ntap Canvas/EasyMode/Keypad/5\nwait 0.3\ntap Canvas/EasyMode/KakuninnButton", 1},
    {"tap Canvas/EasyMode/Keypad/2\nwait 0.3\ntap Canvas/EasyMode/Keypad/5\nwait 0.3\ntap Canvas/EasyMode/KakuninnButton", 1},
    {"tap Canvas/EasyMode/Keypad/2\nwait 0.3\ntap Canvas/EasyMode/Keypad/5\nwait 0.3\ntap Canvas/EasyMode/KakuninnButton", 1.5},
    {"tap Canvas/EasyMode/EasyNextButton", 1.5},
    {"tap Canvas/EasyMode/Keypad/2\nwait 0.3\ntap Canvas/EasyMode/Keypad/6\nwait 0.3\ntap Canvas/EasyMode/KakuninnButton", 3},
    {"tap TopBarCanvase/CongratulationDialog/Panel/CloseButton", 1.5},
    {"tap TopBarCanvase/TopBar/ModeModoruButton", 2},
};

// The most bytes the pictures took after any frame of the route.
size_t Round(Harness& h, CairoOffscreen& offscreen) {
  std::string error;
  size_t most = 0;
  std::ostringstream quiet;
  for (const Step& step : kRoute) {
    std::istringstream commands(step.commands);
    EXPECT_EQ(RunScript(h, commands, quiet, quiet), 0) << step.commands << "\n" << quiet.str();
    for (int frame = 0; frame < step.seconds * 60; ++frame) {
      h.Frames(1);
      EXPECT_TRUE(offscreen.Render(h.World(), false, error)) << error;
      most = std::max(most, offscreen.PictureBytes());
    }
  }
  return most;
}

TEST(RenderPictureCache, StaysWithinItsBudgetOverARoute) {
  Harness::Options o;
  o.width = 1440;
  o.height = 2560;
  Harness h(std::move(o));
  app::RegisterSystem(h.World());
  std::istringstream setup(
      "set-setting SelectMainMenuNumber 4\nset-setting PlayModeNumber 0\nset-setting Menu4_2_1_Unlock_Count 4\n"
      "set-setting Menu4_1_Unlock 1\n");
  std::ostringstream quiet;
  ASSERT_EQ(RunScript(h, setup, quiet, quiet), 0) << quiet.str();
  CairoOffscreen offscreen;
  const size_t most = Round(h, offscreen);
  EXPECT_LE(most, PictureCache::kMaxBytes);
  EXPECT_EQ(h.World().Settings().GetInt("Menu4_2_1_Unlock_Count", 0), 5) << "the route missed the dialog";
}

}  // namespace
