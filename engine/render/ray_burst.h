#pragma once
// A burst of light (the turning lights): equal rays from the centre in one colour, fading out to
// the reach (half the picture's larger side), and a round glow of another over their middle,
// fading out to its edge.
//
//   engine::Pictures().Register("Object/light", engine::RayBurst{12, 14, warm, 0.55f, pale});
//
// It is a picture like any other (Draw()). On the screen, turned or not, at any size, the painter
// draws it from this description instead (burst_painter.h), and no picture of it is made: how the
// rays fade and the glow look the same at any angle, so they are worked out for the pixels shown
// (FadeRow() in pixel_blend.h), and only the rays' outline turns, as a coverage worked out on the
// screen a row at a time (RayRows).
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
};

// The rays' coverage times their fade, a row of the screen at a time, for the burst drawn about
// `centre` with its picture's right and down pointing along the unit vectors `xAxis` and `yAxis`
// on the screen (a turn, and a mirror when they are swapped), its rays fading out to `reach`
// pixels from the centre. Only pixels of the box [x0, x1) x [y0, y1) are asked for. Edges are
// smooth, about a pixel wide.
class RayRows {
 public:
  static constexpr int kMaxRays = 360;
  struct Span {
    int x0, x1;
  };

  RayRows(const RayBurst& burst, Vec2 centre, Vec2 xAxis, Vec2 yAxis, float reach, int x0, int y0, int x1, int y1);
  // Writes row y's coverage of the pixels [x0, x1) into `row` (indexed by screen x), where it must
  // be 0 beforehand, and returns how many spans of `spans` (room for kMaxRays) it wrote: in order
  // and apart. Beyond them the row stays 0. `shade` is scratch, as long as the row.
  int Row(int y, int x0, int x1, uint8_t* row, uint8_t* shade, Span* spans) const;

 private:
  // A side of a ray, or the line across it at the centre (distance d(x) = nx * x + c along a row).
  struct Side {
    float nx, ny;
    float along, slope;  // d(x) = t where x = t * along + slope * py + offset (along = 1 / nx)
    bool level;          // nx is 0: a bound holds for every x of a row or for none
  };
  struct Ray {
    Side sides[3];  // its two sides, and ahead of the centre
    int ys, ye;     // the rows it may cross
  };

  Vec2 m_centre;
  float m_reach, m_alpha;  // of the fade
  float m_clear;           // past the fade's edge, a pixel more
  Ray m_rays[kMaxRays];
  int m_active[kMaxRays];  // the rays that may reach the box
  int m_count = 0;
};

}  // namespace engine
