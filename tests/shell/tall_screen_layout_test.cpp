// The two menus and a level's bar on phone screens from 9:16 to 9:21: the canvases are fitted from
// the first frame on, and once the scene has opened its bar sits at the top of the screen with its
// texts, and the rows and buttons lie wholly on the screen, however narrow the fitted canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell_scene_harness.h"

namespace {

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{540, 960}, {1440, 2560}, {720, 1560}, {1080, 2340}, {1080, 2400}, {1080, 2520}};

struct Box {
  float left, bottom, right, top;
};

const engine::SceneObject& RootOf(const engine::SceneObject& o) {
  const engine::SceneObject* root = &o;
  while (root->Parent()) root = root->Parent();
  return *root;
}

// The object's rect in its canvas's units, from the canvas's centre.
Box WorldBox(const engine::SceneObject& o) {
  const engine::RectF r = o.Rect();
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const engine::Vec3 corner : {engine::Vec3{r.x, r.y, 0}, engine::Vec3{r.x + r.width, r.y + r.height, 0}}) {
    const engine::Vec3 w = o.TransformPoint(corner);
    b = {std::min(b.left, w.x), std::min(b.bottom, w.y), std::max(b.right, w.x), std::max(b.top, w.y)};
  }
  return b;
}

Box ScreenBox(const engine::SceneObject& o) {
  const engine::Vec2 s = RootOf(o).RectSize();
  return {-s.x / 2, -s.y / 2, s.x / 2, s.y / 2};
}

void ExpectOnScreen(const engine::Harness& h, const std::string& path) {
  const engine::SceneObject* o = h.Find(path);
  ASSERT_NE(o, nullptr) << path;
  const Box b = WorldBox(*o), screen = ScreenBox(*o);
  constexpr float kSlack = 0.5f;
  EXPECT_TRUE(b.left >= screen.left - kSlack && b.right <= screen.right + kSlack &&
              b.bottom >= screen.bottom - kSlack && b.top <= screen.top + kSlack)
      << path << " spans x " << b.left << ".." << b.right << ", y " << b.bottom << ".." << b.top << " on a screen of "
      << screen.right * 2 << " x " << screen.top * 2;
}

// The bar covers the top edge, across the whole width, and its lower edge is on the screen.
void ExpectBarAtTop(const engine::Harness& h) {
  const engine::SceneObject& bar = *h.Find("TopBarCanvase/TopBar");
  const Box b = WorldBox(bar), screen = ScreenBox(bar);
  EXPECT_GE(b.top, screen.top - 0.5f);
  EXPECT_GT(b.bottom, screen.bottom);
  EXPECT_LT(b.bottom, screen.top);
  EXPECT_LE(b.left, screen.left + 0.5f);
  EXPECT_GE(b.right, screen.right - 0.5f);
}

std::vector<engine::Vec2> CanvasSizes(const engine::Harness& h) {
  return {h.Find("Canvas")->RectSize(), h.Find("TopBarCanvase")->RectSize()};
}

class TallScreens : public testing::TestWithParam<Size> {
 protected:
  ShellSceneHarness Make() const {
    engine::Harness::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    return ShellSceneHarness(std::move(options));
  }
};

TEST_P(TallScreens, TheChapterMenuShowsItsWholeBarAndPage) {
  ShellSceneHarness s = Make();
  s.h.Settings().SetInt("PlayModeNumber", 1);        // the reset icons show too
  s.h.Settings().SetInt("SelectMainMenuNumber", 4);  // page 2: both page buttons show
  s.h.Load("MainMenuScene");
  s.h.Frames(1);
  const std::vector<engine::Vec2> fitted = CanvasSizes(s.h);
  s.h.Wait(2.5);
  EXPECT_EQ(CanvasSizes(s.h), fitted) << "the canvases changed size after the first frame";

  ExpectBarAtTop(s.h);
  ExpectOnScreen(s.h, "TopBarCanvase/TopBar/ClearNumber_Text");
  ExpectOnScreen(s.h, "TopBarCanvase/TopBar/Month_Text");
  for (const char* path :
       {"Canvas/Page2/Menu3", "Canvas/Page2/Menu4", "Canvas/Page2/Menu4/Menu_4_ResetIcon",
        "Canvas/Page2/Menu4/Header/TitleText", "Canvas/Page2/Menu4/Units/Unit4/Label", "Canvas/PageMoveUI/Prev_Button",
        "Canvas/PageMoveUI/Next_Button", "Canvas/PageMoveUI/PageNumbers/1", "Canvas/PageMoveUI/PageNumbers/8"})
    ExpectOnScreen(s.h, path);
  // The page buttons stand beside the panels, not over them.
  const Box panel = WorldBox(*s.h.Find("Canvas/Page2/Menu4"));
  EXPECT_LE(WorldBox(*s.h.Find("Canvas/PageMoveUI/Prev_Button")).right, panel.left);
  EXPECT_GE(WorldBox(*s.h.Find("Canvas/PageMoveUI/Next_Button")).left, panel.right);
}

TEST_P(TallScreens, TheUnitMenuShowsItsWholeBarAndRows) {
  ShellSceneHarness s = Make();
  s.h.Settings().SetInt("SelectMainMenuNumber", 4);
  s.h.Load("SubMenuScene");
  s.h.Frames(1);
  const std::vector<engine::Vec2> fitted = CanvasSizes(s.h);
  s.h.Wait(2.5);  // the first row has unfolded
  EXPECT_EQ(CanvasSizes(s.h), fitted) << "the canvases changed size after the first frame";

  ExpectBarAtTop(s.h);
  for (const char* text : {"TitleText", "ClearNumber_Text", "Month_Text"})
    ExpectOnScreen(s.h, std::string("TopBarCanvase/TopBar/") + text);
  ExpectOnScreen(s.h, "Canvas/ModoruButton");
  for (int unit = 1; unit <= 4; ++unit)
    ExpectOnScreen(s.h, "Canvas/SubMenu4/Row" + std::to_string(unit) + "/Menu" + std::to_string(unit) + "_Button");
  ExpectOnScreen(s.h, "Canvas/SubMenu4/Row1/Panel");
  ExpectOnScreen(s.h, "Canvas/SubMenu4/Row1/Panel/Label");
  ExpectOnScreen(s.h, "Canvas/SubMenu4/Row1/Panel/1PlayButton");
}

TEST_P(TallScreens, ALevelsBarKeepsItsButtonsTitleAndStarsApart) {
  ShellSceneHarness s = Make();
  s.h.Load("Menu4_2ContentsScene");
  s.h.Wait(1.2);
  ExpectBarAtTop(s.h);
  const char* kBar = "TopBarCanvase/TopBar/";
  for (const char* item : {"ModeModoruButton", "ModeNameText", "FreeDrawButton", "StarPanel"})
    ExpectOnScreen(s.h, std::string(kBar) + item);
  const auto box = [&](const char* item) { return WorldBox(*s.h.Find(std::string(kBar) + item)); };
  EXPECT_LE(box("ModeModoruButton").right, box("ModeNameText").left);
  EXPECT_LE(box("ModeNameText").right, box("FreeDrawButton").left);
  EXPECT_LE(box("FreeDrawButton").right, box("StarPanel").left);
  EXPECT_GE(box("ModeNameText").right - box("ModeNameText").left, 200);  // "わり算1", "文章問題1" on one line
}

std::string SizeName(const testing::TestParamInfo<Size>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(NineBySixteenToNineByTwentyOne, TallScreens, testing::ValuesIn(kSizes), SizeName);

}  // namespace
