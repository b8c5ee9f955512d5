#pragma once
// A burst of light (the turning lights): equal rays from the centre in one colour, fading out to
// the reach (half the picture's larger side), and a round glow of another over their middle,
// fading out to its edge.
//
//   engine::Pictures().Register("Object/light", engine::RayBurst{12, 14, warm, 0.55f, pale});
//
// It is a picture like any other (Draw()). Turned on the screen, the painter does not turn its
// pixels: how the rays fade and the glow look the same at any angle, so they are drawn unturned
// (DrawRayFade(), DrawGlow()) and only the rays' outline turns, as a coverage worked out on the
// screen (RayCoverage()). That costs a fraction of sampling a turned picture pixel by pixel.
#include <cstdint>

#include "engine/render/picture_canvas.h"
#include "engine/scene/math.h"

namespace engine {

struct RayBurst {
  int rays = 12;
  float rayDegrees = 14;  // each ray's width at the centre
  Color rayColour;        // at the centre; its alpha falls to 0 at the reach
  float glowReach = 0.55f;  // the glow's radius as a share of the reach
  Color glowColour;         // at the centre; its alpha falls to 0 at the glow's edge

  // The picture: rays, then the glow over them.
  void Draw(PictureCanvas& canvas) const;
  // How the rays fade, over the whole disc of the reach, in white: the rays are the ray colour
  // through this times RayCoverage().
  void DrawRayFade(PictureCanvas& canvas) const;
  // The glow alone, centred in the canvas, for a picture of the given reach (pixels).
  void DrawGlow(PictureCanvas& canvas, float reach) const;
};

// The rays' coverage times the fade of the pixels of the box [x0, x1) x [y0, y1) of the screen,
// written row by row into `mask` (a row every `stride` bytes, the box's top left at mask[0]), for
// the burst drawn about `centre` with its picture's right and down pointing along the unit vectors
// `xAxis` and `yAxis` on the screen (a turn, and a mirror when they are swapped). `fade` is
// DrawRayFade()'s alpha (a row every `fadeStride` bytes), its top left at screen pixel
// (fadeX, fadeY); the box lies within it, and it is clear beyond `fadeReach` pixels from the
// centre (nothing is worked out there). Edges are smooth, about a pixel wide.
void RayCoverage(const RayBurst& burst, Vec2 centre, Vec2 xAxis, Vec2 yAxis, const uint8_t* fade, int fadeStride,
                 int fadeX, int fadeY, float fadeReach, uint8_t* mask, int stride, int x0, int y0, int x1, int y1);

}  // namespace engine
