/*
 * Derives both advert rectangles from the screen size, so that drawing and hit testing agree when
 * they pass the same size.
 */
#include "engine/render/advert_layout.h"

#include <algorithm>

namespace engine {

ScreenRect BannerRect(const BannerAd& banner, int screenWidth, int screenHeight) {
  const float w = static_cast<float>(std::min(banner.Size().width, screenWidth));
  const float h = static_cast<float>(banner.Size().height);
  const float x0 = (screenWidth - w) / 2;
  return {x0, screenHeight - h, x0 + w, static_cast<float>(screenHeight)};
}

ScreenRect InterstitialCloseRect(int screenWidth, int screenHeight) {
  // On a 1080 x 1920 screen side is 120 and margin 40: x from 920 to 1040, y from 40 to 160.
  const float side = std::max(48.0f, std::min(screenWidth, screenHeight) / 9.0f);
  const float margin = side / 3;
  return {screenWidth - margin - side, margin, screenWidth - margin, margin + side};
}

}  // namespace engine
