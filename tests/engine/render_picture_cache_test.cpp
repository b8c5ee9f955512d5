// The painter's pictures over a route through the app's screens at a phone's size, every frame
// drawn: they stay within the picture cache's budget of bytes, the app's own and one smaller than
// what the route shows in all (so that pictures must go).
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/system_registry.h"
#include "engine/render/cairo_painter.h"
#include "engine/render/picture_cache.h"
#include "engine/testing/harness.h"
#include "engine/testing/script_runner.h"

using namespace engine;

namespace {

constexpr int kWidth = 1440, kHeight = 2560;

// Each step's commands, then how long the frames after them run, each drawn.
struct Step {
  const char* commands;
  double seconds;
};

constexpr const char* kWrongAnswer =
    "tap Canvas/EasyMode/Keypad/2\nwait 0.3\ntap Canvas/EasyMode/Keypad/5\nwait 0.3\n"
    "tap Canvas/EasyMode/KakuninnButton";

// Start scene, chapter menu, unit 4_2's menu and level menu, a question, its hint, the fifth star's
// congratulation dialog, and back to the level menu.
constexpr Step kRoute[] = {
    {"load StartScene", 3},
    {"tap Canvas/ObejctList/StartButton", 3},
    {"tap Canvas/Page2/Menu4/Menu_4_StartButton", 4},
    {"tap Canvas/SubMenu4/Row2/Menu2_Button", 2},
    {"tap Canvas/SubMenu4/Row2/Panel/2PlayButton", 3},
    {"tap LevelSelectMenuCanvas/LevelSelectMenu/StartButton", 2},
    {kWrongAnswer, 1},
    {kWrongAnswer, 1},
    {kWrongAnswer, 1.5},
    {"tap Canvas/EasyMode/EasyNextButton", 1.5},
    {"tap Canvas/EasyMode/Keypad/2\nwait 0.3\ntap Canvas/EasyMode/Keypad/6\nwait 0.3\n"
     "tap Canvas/EasyMode/KakuninnButton",
     3},
    {"tap TopBarCanvase/CongratulationDialog/Panel/CloseButton", 1.5},
    {"tap TopBarCanvase/TopBar/ModeModoruButton", 2},
};

TEST(RenderPictureCache, StaysWithinItsBudgetOverARoute) {
  for (size_t budget : {PictureCache::kMaxBytes, size_t{4} << 20}) {
    SCOPED_TRACE(budget);
    Harness::Options o;
    o.width = kWidth;
    o.height = kHeight;
    Harness h(std::move(o));
    app::RegisterSystem(h.World());
    std::ostringstream quiet;
    std::istringstream setup(
        "set-setting SelectMainMenuNumber 4\nset-setting PlayModeNumber 0\nset-setting Menu4_2_1_Unlock_Count 4\n"
        "set-setting Menu4_1_Unlock 1\n");
    ASSERT_EQ(RunScript(h, setup, quiet, quiet), 0) << quiet.str();
    std::string error;
    std::unique_ptr<CairoPainter> painter = CairoPainter::Create(error, budget);
    ASSERT_TRUE(painter) << error;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    size_t most = 0;
    for (const Step& step : kRoute) {
      std::istringstream commands(step.commands);
      EXPECT_EQ(RunScript(h, commands, quiet, quiet), 0) << step.commands << "\n" << quiet.str();
      for (int frame = 0; frame < step.seconds * 60; ++frame) {
        h.Frames(1);
        painter->Draw(h.World(), surface, false);
        most = std::max(most, painter->PictureBytes());
      }
    }
    cairo_surface_destroy(surface);
    EXPECT_LE(most, budget);
    EXPECT_EQ(h.World().Settings().GetInt("Menu4_2_1_Unlock_Count", 0), 5) << "the route missed the dialog";
  }
}

}  // namespace
