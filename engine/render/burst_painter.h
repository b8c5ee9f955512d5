#pragma once
// A burst of light (ray_burst.h) drawn from its description straight into the frame's pixels, at
// any size and turned any way, without a picture of it: the rays' coverage and fade and the glow
// are worked out for the pixels shown, a row at a time, and only the rays' and the glow's own
// pixels are composited (pixel_blend.h).
//
//   engine::BurstPainter bursts;
//   engine::BurstPainter::Plan plan;
//   if (engine::BurstPainter::PlanFor(burst, centre, du, dv, tint, clip, plan) && bursts.Draw(target, plan, rects))
//     return;  // drawn; otherwise the caller draws the burst's picture
//   if (engine::BurstPainter::Layerable(under, over)) bursts.Draw(target, {under, over}, rects);
//
// Rules:
// - Only a square burst (turned or mirrored, its sides equal) is drawn from its description; one
//   of another shape, or scaled unlike both ways, is left to the caller's picture. One scaled to
//   nothing draws nothing.
// - The tint multiplies both colours and its alpha both fades.
// - What it draws of a frame depends only on the pixel, not on the rects drawn: a frame drawn a
//   region at a time equals the frame drawn whole.
// - Bursts that differ only in how they are turned (Layerable) are drawn in one pass over their
//   pixels, each over the one before: what drawing them one after the other draws.
// - The target is an ARGB32 or RGB24 image surface, possibly with a device offset (an underlay
//   covering part of the screen); another kind is left to the caller.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/render/damage.h"
#include "engine/render/ray_burst.h"
#include "engine/scene/math.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class BurstPainter {
 public:
  BurstPainter();
  ~BurstPainter();

  // Where a burst lands on the screen and what of it a frame draws.
  struct Plan {
    const RayBurst* burst = nullptr;
    Vec2 centre, xAxis, yAxis;  // its centre, and its picture's right and down (unit vectors)
    float reach = 0;            // half its side, in screen pixels
    Color colour;               // the tint
    PixelRect box;              // of its unturned square, within the clip (empty: nothing to draw)
  };

  // For a burst about `centre` whose rect's sides go along `du` (right) and `dv` (up) on the
  // screen, drawn within `clip` (screen pixels); false when it is not drawn square.
  static bool PlanFor(const RayBurst& burst, Vec2 centre, Vec2 du, Vec2 dv, Color colour, const PixelRect& clip,
                      Plan& plan);
  // Whether `over` is `under` turned another way: the same burst, centre, reach, tint and box.
  static bool Layerable(const Plan& under, const Plan& over);
  // Draws the planned burst's pixels within `rects` (screen pixels) into `target`; false, having
  // drawn nothing, when the target is not one it can write to.
  bool Draw(cairo_surface_t* target, const Plan& plan, const std::vector<PixelRect>& rects);
  // The same for up to two layers, each Layerable over the first, the first at the bottom.
  bool Draw(cairo_surface_t* target, std::initializer_list<Plan> layers, const std::vector<PixelRect>& rects);

 private:
  class Rays;
  static constexpr int kMaxLayers = 2;
  // Each layer's rays as last worked out: a frame's bands draw the same ones.
  std::unique_ptr<Rays> m_rays[kMaxLayers];
  std::vector<uint8_t> m_cover[kMaxLayers];  // a row of each layer's rays' coverage, 0 between uses
};

}  // namespace engine
