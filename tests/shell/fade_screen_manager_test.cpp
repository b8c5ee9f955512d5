/*
 * Runs the curtain that covers the screen between scenes in both directions and checks its
 * position, alpha, title and the moment of the callback. Fade-in has the screen covered after 0.7
 * s and then brings up the title for 0.5 s; fade-out holds the curtain for 0.3 s and has it gone
 * after 1 s. The callback comes on the last frame of each. The manager belongs to its scene, so
 * Instance must be asked again after a load.
 */
#include "shell/managers/fade_screen_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "practice_fixture.h"

namespace {

// 1.2 * 720 = 864 units, the curtain's own width, so at this distance it lies wholly beside the
// screen.
constexpr float kDistance = 1.2f * 720;  // the off-screen distance on the reference screen

class FadeScreenManagerTest : public ::testing::Test {
 protected:
  FadeScreenManagerTest() {
    // This scene has two canvas groups, so a test can tell the one that loses its input from one
    // that must keep it.
    h.World().RegisterScene("WithLevelMenu", [](engine::Engine& world) {
      engine::SceneObject& canvas = ui::MakeCanvas(world, "Canvas", ui::kMainCanvasOrder, 0.0f);
      ui::MakeNode(world, canvas, "LevelSelectMenu").AddComponent<engine::CanvasGroup>();
      ui::MakeNode(world, canvas, "OtherGroup").AddComponent<engine::CanvasGroup>();
      shell::BuildPracticeSharedObjects(world, true);
    });
    LoadPracticeScene(h);
  }
  engine::SceneObject& Curtain() { return CFadeScreenManager::Instance()->Object(); }
  float Alpha() { return Curtain().GetComponent<engine::CanvasGroup>()->Alpha(); }
  // The title is the curtain's first child; its alpha is separate from that of the curtain's
  // canvas group.
  float TitleAlpha() { return Curtain().Child(0)->GetComponent<engine::Text>()->GetColor().a; }

  engine::Harness h;
};

TEST_F(FadeScreenManagerTest, OneCurtainPerSceneUnderTheTopBarCanvas) {
  CFadeScreenManager* first = CFadeScreenManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CFadeScreenManager::Instance(), first);
  EXPECT_EQ(first->Object().Path(), "TopBarCanvase/FadeScreenManager");
  h.Load("WithLevelMenu");
  h.Frames(1);
  CFadeScreenManager* second = CFadeScreenManager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_NE(h.Find("TopBarCanvase/FadeScreenManager"), nullptr);
}

TEST_F(FadeScreenManagerTest, FadeInCoversTheScreenThenShowsTheTitleThenCallsBack) {
  h.Load("WithLevelMenu");
  h.Frames(1);
  int calls = 0;
  CFadeScreenManager::Instance()->FadeInAndMoveNextScene([&] { ++calls; }, "わり算", 60, true);
  EXPECT_FLOAT_EQ(Curtain().Position().x, -kDistance);
  EXPECT_EQ(Curtain().SizeDelta(), (engine::Vec2{1.2f * 720, 1.2f * 1280}));
  EXPECT_EQ(h.TextOf("TopBarCanvase/FadeScreenManager/Title"), "わり算");
  EXPECT_EQ(Curtain().Child(0)->GetComponent<engine::Text>()->FontSize(), 60);
  // Input to the level menu is cut in the same call, before the curtain has moved, so a level
  // cannot be pressed under it.
  EXPECT_FALSE(h.Find("Canvas/LevelSelectMenu")->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
  EXPECT_TRUE(h.Find("Canvas/OtherGroup")->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());

  h.Wait(0.7);
  EXPECT_FLOAT_EQ(Curtain().Position().x, 0);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_FLOAT_EQ(TitleAlpha(), 0);
  h.Wait(0.5 - engine::Harness::kFrame);
  EXPECT_EQ(calls, 0);
  h.Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(TitleAlpha(), 1);
}

TEST_F(FadeScreenManagerTest, FadeOutHoldsTheCurtainThenSlidesItAway) {
  int calls = 0;
  CFadeScreenManager::Instance()->FadeOutScreen([&] { ++calls; }, "1けたでわるわり算", 56, true);
  EXPECT_FLOAT_EQ(TitleAlpha(), 1);
  h.Wait(0.3);
  // At 0.3 s the hold is just over and the slide has not moved the curtain yet.
  EXPECT_FLOAT_EQ(Curtain().Position().x, 0);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  h.Wait(0.7 - engine::Harness::kFrame);
  EXPECT_EQ(calls, 0);
  h.Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(Curtain().Position().x, -kDistance);
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(FadeScreenManagerTest, TheSideFlagChoosesWhereTheCurtainComesFromAndGoesTo) {
  struct Case {
    bool fadeIn, left;
    float from, to;
  };
  // The cases share one scene, so each call must place the curtain itself: the second finds it at
  // 0, where the first left it, and has to start from +864.
  const Case cases[] = {{true, true, -kDistance, 0},
                        {true, false, kDistance, 0},
                        {false, true, 0, -kDistance},
                        {false, false, 0, kDistance}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fadeIn ? "in" : "out") + (c.left ? " left" : " right"));
    if (c.fadeIn)
      CFadeScreenManager::Instance()->FadeInAndMoveNextScene(nullptr, "", 60, c.left);
    else
      CFadeScreenManager::Instance()->FadeOutScreen(nullptr, "", 60, c.left);
    EXPECT_FLOAT_EQ(Curtain().Position().x, c.from);
    // Long enough for both directions: fade-in takes 1.2 s and fade-out 1 s.
    h.Wait(1.2);
    EXPECT_FLOAT_EQ(Curtain().Position().x, c.to);
  }
}

}  // namespace
