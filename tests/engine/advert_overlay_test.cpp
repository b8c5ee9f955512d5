// The stand-in adverts on screen: the banner strip and the interstitial in shots, and the
// interstitial taking every press and the back key until its close button is tapped.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/advert_layout.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "tests/engine/png_pixels.h"
#include "tests/support/test_output.h"

using namespace engine;

namespace {

// Counts back keys seen by OnGui, and presses seen by polling (as free drawing polls).
class BackCounter : public Component {
 public:
  // Holds references to the fixture's counters, so a test reads the totals directly without
  // looking the component up in the scene.
  BackCounter(int& backs, int& polled) : m_backs(backs), m_polled(polled) {}
  void OnGui(const GuiEvent& e) override {
    if (e.type == GuiEventType::KeyDown && e.keyCode == GuiEvent::kEscape) ++m_backs;
  }
  // Polls the input state instead of waiting for an event aimed at Button, so it would count a
  // press wherever on the screen it landed.
  void OnUpdate() override {
    if (World().Input().PointerWentDown()) ++m_polled;
  }

 private:
  int& m_backs;
  int& m_polled;
};

class AdvertOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    h.World().RegisterScene("Test", [this](Engine& w) {
      SceneObject& canvas = w.CreateUiObject("Canvas");
      canvas.AddComponent<Canvas>();
      canvas.AddComponent<CanvasScaler>();
      SceneObject& button = w.CreateUiObject("Button", &canvas);
      // Stretched over the canvas, so a press that reaches the scene at any point lands on Button.
      // Its colour is also the one the shot test looks for above the banner.
      button.Stretch();
      button.AddComponent<Image>().SetColor(Color::Bytes(250, 245, 230));
      button.AddComponent<EventTrigger>().AddPointerDown([this](const PointerEvent&) { ++presses; });
      button.AddComponent<BackCounter>(backs, polled);
    });
    h.Load("Test");
    h.Frames(1);
  }
  std::shared_ptr<InterstitialAd> ShowInterstitial() {
    auto ad = h.World().Ads().CreateInterstitial("unit");
    // Set before Load and Show, so a close at any later moment is counted.
    ad->onClosed = [this] { ++closed; };
    ad->Load();
    ad->Show();
    return ad;
  }

  Harness h;
  int presses = 0, backs = 0, polled = 0, closed = 0;
};

TEST_F(AdvertOverlay, InterstitialTakesPressesAndTheBackKeyUntilItsCloseButtonIsTapped) {
  auto ad = ShowInterstitial();
  ASSERT_TRUE(ad->IsShowing());
  // The result is not checked here, since the counters below decide. Tap, back key and raw press
  // try the different routes by which input could reach the scene.
  h.Tap("Canvas/Button");
  h.Back();
  h.PressAt(20, 600);  // a press anywhere but the close button does not close it
  h.Release();
  // One counter per route: pointer events, GUI key events and polled input.
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(backs, 0);
  EXPECT_EQ(polled, 0);
  EXPECT_TRUE(ad->IsShowing());

  ASSERT_TRUE(h.CloseAdvert()) << h.Error();
  EXPECT_FALSE(ad->IsShowing());
  EXPECT_EQ(closed, 1);
  // The same tap and back key now arrive, which shows that the zeros above came from the advert
  // and not from a scene that cannot count.
  EXPECT_TRUE(h.Tap("Canvas/Button"));
  h.Back();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(backs, 1);
  // With nothing left to close, the call fails and gives its reason.
  EXPECT_FALSE(h.CloseAdvert());
  EXPECT_EQ(h.Error(), "no advert is showing");
}

TEST_F(AdvertOverlay, ShotsShowTheBannerStripAndTheInterstitialWithItsCloseButton) {
  const std::string file = tests::OutputFile("advert_overlay_test.png");
  auto banner = h.World().Ads().CreateBanner("unit", BannerSize::AnchoredAdaptive(720));
  banner->Load();
  ASSERT_TRUE(h.Shot(file)) << h.Error();
  {
    const PngPixels png(file);
    ASSERT_TRUE(png.Loaded());
    const int top = static_cast<int>(BannerRect(*banner, 720, 1280).y0);
    EXPECT_TRUE(NearColour(png, 20, 1270, {236, 236, 236}));
    // Four pixels above the strip's top edge, so a strip drawn taller than BannerRect says would
    // fail here.
    EXPECT_TRUE(NearColour(png, 20, top - 4, {250, 245, 230}));  // the scene above it
  }
  // The banner has to go first: the next shot samples (20, 1270) again, and that pixel must now
  // show the interstitial.
  banner->Hide();
  auto ad = ShowInterstitial();
  ASSERT_TRUE(h.Shot(file)) << h.Error();
  // The second shot went to the same file, so the pixels are read anew.
  const PngPixels png(file);
  const ScreenRect close = InterstitialCloseRect(720, 1280);
  const int cx = static_cast<int>((close.x0 + close.x1) / 2), cy = static_cast<int>((close.y0 + close.y1) / 2);
  const bool covered = NearColour(png, 20, 1270, {40, 40, 52}) && NearColour(png, 20, 600, {40, 40, 52});
  EXPECT_TRUE(covered);
  // Samples 0.4 of the button's height below its centre: with a height of 50 that is 20 pixels
  // down, still inside the half height of 25 but clear of the cross in the middle.
  EXPECT_TRUE(NearColour(png, cx, cy + static_cast<int>((close.y1 - close.y0) * 0.4f), {255, 255, 255}));
  EXPECT_TRUE(NearColour(png, cx, cy, {40, 40, 52}));  // the cross on it
  if (!HasFailure())
    std::filesystem::remove(file);
  else
    std::cout << "the frame is kept in " << file << "\n";
}

}  // namespace
