#pragma once
// A burst of light (the turning lights): equal rays from the centre in one colour, fading out to
// the reach (half the picture's larger side), and a round glow of another over their middle,
// fading out to its edge.
//
//   engine::Pictures().Register("Object/light", engine::RayBurst{12, 14, warm, 0.55f, pale});
//
// It is a picture like any other (Draw()). On the screen, turned or not, at any size, the painter
// draws it from this description instead (burst_painter.h), and no picture of it is made: how the
// rays fade and the glow look the same at any angle, so they are worked out for the pixels shown,
// and only the rays' outline turns.
#include "engine/render/picture_canvas.h"
#include "engine/scene/math.h"

namespace engine {

struct RayBurst {
  int rays = 12;
  float rayDegrees = 14;    // each ray's width at the centre
  Color rayColour;          // at the centre; its alpha falls to 0 at the reach
  float glowReach = 0.55f;  // the glow's radius as a share of the reach
  Color glowColour;         // at the centre; its alpha falls to 0 at the glow's edge

  // The picture: rays, then the glow over them.
  void Draw(PictureCanvas& canvas) const;
};

}  // namespace engine
