/*
 * While an interstitial shows, swallows every event and closes the advert when a press and its
 * release both land on the close button.
 */
#include "engine/render/advert_input.h"

#include <memory>

#include "engine/render/advert_layout.h"

namespace engine {

void InstallAdvertInput(Engine& world) {
  // The handler owns this flag, which must last from a press to a later release, after this
  // function has returned.
  auto pressedClose = std::make_shared<bool>(false);
  world.SetModalInputHandler([&world, pressedClose](const GuiEvent& e) {
    if (!world.Ads().IsModalShowing()) {
      *pressedClose = false;
      return false;
    }
    const ScreenRect close = InterstitialCloseRect(world.App().ScreenWidth(), world.App().ScreenHeight());
    if (e.type == GuiEventType::PointerDown) *pressedClose = close.Contains(e.x, e.y);
    if (e.type == GuiEventType::PointerUp) {
      if (*pressedClose && close.Contains(e.x, e.y)) world.Ads().CloseInterstitial();
      *pressedClose = false;
    }
    return true;
  });
}

}  // namespace engine
