#pragma once
// Where the stand-in adverts appear on the screen (pixels, origin top left): the banner strip at
// the bottom centre, and the interstitial over the whole screen with its close button at the top
// right.
//
//   engine::ScreenRect strip = engine::BannerRect(*banner, width, height);
//   engine::ScreenRect close = engine::InterstitialCloseRect(width, height);
//
// The banner keeps the size it was made with, narrowed to the screen's width. The close button is
// a square of a ninth of the screen's shorter side (at least 48 pixels, the size of a fingertip).
#include "engine/platform/ads.h"
#include "engine/ui/draw_list.h"

namespace engine {

ScreenRect BannerRect(const BannerAd& banner, int screenWidth, int screenHeight);
ScreenRect InterstitialCloseRect(int screenWidth, int screenHeight);

}  // namespace engine
