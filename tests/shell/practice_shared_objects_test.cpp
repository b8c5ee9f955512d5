/*
 * Builds the practice scene's shared objects and checks the result as a player would meet it: the
 * top bar's layout, the managers reachable through their accessors, the banner, and the size of
 * the texts. The first test calls the builder directly on the engine for two screen heights; the
 * second loads whole scenes and walks through their texts. Both need frames to run after building,
 * so that the components have started.
 */
#include "shell/practice_shared_objects.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "practice_fixture.h"
#include "shell/managers/admob_manager.h"
#include "shell/managers/analytice.h"
#include "shell/managers/line_list.h"
#include "shell/managers/star_unlock_manager.h"

namespace {

// Left, right, bottom and top edges in world units.
struct Edges {
  float left, right, bottom, top;
};
// Takes the position as the middle of the rectangle: x 100 with width 40 gives edges 80 and 120.
// Scale is not taken into account.
Edges EdgesOf(const engine::SceneObject& o) {
  const engine::Vec3 at = o.Position();
  const engine::Vec2 size = o.RectSize();
  return {at.x - size.x / 2, at.x + size.x / 2, at.y - size.y / 2, at.y + size.y / 2};
}

TEST(PracticeSharedObjects, ABareSceneGetsAWorkingTopBarWithoutComplaint) {
  for (int height : {1280, 1560}) {  // the reference screen and a screen taller than 2:1
    SCOPED_TRACE(height);
    engine::Harness::Options options;
    options.height = height;
    engine::Harness h(std::move(options));
    shell::RegisterSharedTemplates(h.World());
    ui::MakeCanvas(h.World(), "Canvas", ui::kMainCanvasOrder, 0.0f).AddComponent<CAnalytice>();  // as scenes fit it
    // Straight onto the engine, outside a scene build, as a scene builder would call it.
    shell::PracticeSharedObjects shared = shell::BuildPracticeSharedObjects(h.World(), false);
    h.Frames(2);
    // The message is built only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(h.Log().Records().empty()) << h.Log().Records().front().text;

    const engine::Vec2 canvas = shared.topBarCanvas->RectSize();
    const Edges bar = EdgesOf(*shared.topBar);
    // The bar hangs from the top edge of the canvas: with a canvas 1280 high its position is 640 -
    // 71 = 569. A taller canvas moves it up by half the added height.
    EXPECT_FLOAT_EQ(shared.topBar->Position().y, canvas.y / 2 - 71);
    EXPECT_FLOAT_EQ(bar.left, -canvas.x / 2);
    EXPECT_FLOAT_EQ(bar.right, canvas.x / 2);
    for (const engine::SceneObject* o : {shared.freeDrawButton, shared.starPanel}) {
      const Edges e = EdgesOf(*o);
      // Nothing may start within the first 250 units of the bar, on either screen.
      EXPECT_GE(e.left, bar.left + 130 + 120) << o->Name();  // room for the back button and the level title
      EXPECT_LE(e.right, bar.right) << o->Name();
      EXPECT_GE(e.bottom, bar.bottom) << o->Name();
      EXPECT_LE(e.top, bar.top) << o->Name();
    }
    EXPECT_LE(EdgesOf(*shared.freeDrawButton).right, EdgesOf(*shared.starPanel).left);
    EXPECT_GE(shared.freeDrawButton->RectSize().x, 96);

    EXPECT_EQ(shared.starPanel->GetComponent<CStarUnlockManager>(), CStarUnlockManager::Instance());
    EXPECT_NE(CLineList::Instance(), nullptr);
    auto* ads = h.Find("AdmobManager")->GetComponent<CAdmobManager>();
    EXPECT_TRUE(ads->m_IsRequestBanner);
    // The builder was called with false, which switches off the interstitial request but leaves
    // the banner's.
    EXPECT_FALSE(ads->m_IsRequestInterstitial);
    ads->BannerShow();
    EXPECT_NE(h.World().Ads().VisibleBanner(), nullptr);
  }
}

TEST(PracticeSharedObjects, DialogTextsAreLargeEnoughForAChild) {
  engine::Harness h;
  LoadPracticeScene(h);
  // A scene with just the common dialog box on a canvas, so that its texts are measured too.
  h.World().RegisterScene("Box", [](engine::Engine& world) {
    shell::BuildCommonDialogBox(world, ui::MakeCanvas(world, "Canvas", ui::kMainCanvasOrder, 0.0f));
  });
  for (const char* scene : {"PracticeTestScene", "Box"}) {
    h.Load(scene);
    h.Frames(1);
    // Starts from every root object, so texts outside the main canvas, such as those of the top
    // bar, are covered.
    for (engine::SceneObject* root : h.World().Roots())
      for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true))
        EXPECT_GE(text->FontSize(), 36) << text->Object().Path();
  }
}

}  // namespace
