#pragma once
// A burst of light (the turning lights): equal rays from the centre in one colour, fading out to
// the reach (half the picture's larger side), and a round glow of another over their middle,
// fading out to its edge.
//
//   engine::Pictures().Register("Object/light", engine::RayBurst{12, 14, warm, 0.55f, pale});
//
// It is a picture like any other (Draw()). On the screen at its own size the painter draws it from
// its parts instead, turned or not: how the rays fade and the glow look the same at any angle, so
// they are made once per size, unturned (RayFade(), Glow()), and only the rays' outline turns, as
// a coverage worked out on the screen a row at a time (RayRows). Only the rays' and the glow's own
// pixels are then composited, never the whole picture's square.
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
  // How the rays fade over the disc of the reach, for a picture of width x height pixels: the ray
  // colour's alpha falling to 0 at the reach, as bytes (a row every `stride` bytes).
  void RayFade(int width, int height, uint8_t* alpha, int stride) const;
  // The glow alone, centred in a width x height image, for a picture of the given reach (pixels):
  // the glow colour's alpha, as bytes (a row every `stride` bytes).
  void Glow(float reach, int width, int height, uint8_t* alpha, int stride) const;
};

// The rays' coverage times their fade, a row of the screen at a time, for the burst drawn about
// `centre` with its picture's right and down pointing along the unit vectors `xAxis` and `yAxis`
// on the screen (a turn, and a mirror when they are swapped). `fade` is RayFade()'s (a row every
// `fadeStride` bytes), its top left at screen pixel (fadeX, fadeY); the rows asked lie within it,
// and it is clear beyond `fadeReach` pixels from the centre (nothing is worked out there). Only
// pixels of the box [x0, x1) x [y0, y1) are asked for. Edges are smooth, about a pixel wide.
class RayRows {
 public:
  static constexpr int kMaxRays = 360;
  struct Span {
    int x0, x1;
  };

  RayRows(const RayBurst& burst, Vec2 centre, Vec2 xAxis, Vec2 yAxis, const uint8_t* fade, int fadeStride, int fadeX,
          int fadeY, float fadeReach, int x0, int y0, int x1, int y1);
  // Writes row y's coverage of the pixels [x0, x1) into `row` (indexed by screen x), where it must
  // be 0 beforehand, and returns how many spans of `spans` (room for kMaxRays) it wrote: in order
  // and apart. Beyond them the row stays 0.
  int Row(int y, int x0, int x1, uint8_t* row, Span* spans) const;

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
  const uint8_t* m_fade;
  int m_fadeStride, m_fadeX, m_fadeY;
  float m_clear;  // past the fade's edge, a pixel more
  Ray m_rays[kMaxRays];
  int m_active[kMaxRays];  // the rays that may reach the box
  int m_count = 0;
};

}  // namespace engine
