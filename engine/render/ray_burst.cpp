/*
 * Fills all the rays as one path under a single radial gradient, then the glow's disc under a
 * second one, with both radii derived from the canvas size.
 */
#include "engine/render/ray_burst.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Reach(const PictureCanvas& c) { return std::max(c.Width(), c.Height()) * 0.5f; }
Vec2 Centre(const PictureCanvas& c) { return {c.Width() / 2.0f, c.Height() / 2.0f}; }
// Keeping the channels and dropping only the alpha makes a gradient towards this fade in opacity,
// not in hue.
Color Clear(Color c) { return {c.r, c.g, c.b, 0}; }

void DrawGlow(const RayBurst& b, PictureCanvas& c, float reach) {
  const Vec2 centre = Centre(c);
  PicturePath glow;
  glow.Circle(centre, reach * b.glowReach);
  c.Fill(glow, Paint::Radial(centre, reach * b.glowReach, b.glowColour, Clear(b.glowColour)));
}

}  // namespace

void RayBurst::Draw(PictureCanvas& c) const {
  const Vec2 centre = Centre(c);
  const float reach = Reach(c);
  PicturePath outline;
  for (int i = 0; i < rays; ++i) {
    // Ray i is centred on this angle: with 12 rays of 14 degrees, ray 1 spans 23 to 37.
    const float a = 360.0f * i / rays;
    outline.MoveTo(centre);
    outline.ArcTo(centre, reach, a - rayDegrees / 2, a + rayDegrees / 2);
  }
  c.Fill(outline, Paint::Radial(centre, reach, rayColour, Clear(rayColour)));
  DrawGlow(*this, c, reach);
}

}  // namespace engine
