#include "engine/render/burst_painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/pixel_blend.h"

namespace engine {
namespace {

// Past this many pixels from the screen nothing is planned: its pixels would not fit an int.
constexpr float kFar = 1 << 20;

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A colour tinted and premultiplied, as a pixel.
uint32_t Premultiplied(Color c, Color tint) {
  const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  const float a = std::clamp(tint.a, 0.0f, 1.0f);
  return byte(a) << 24 | byte(c.r * tint.r * a) << 16 | byte(c.g * tint.g * a) << 8 | byte(c.b * tint.b * a);
}

}  // namespace

bool BurstPainter::PlanFor(const RayBurst& burst, Vec2 centre, Vec2 du, Vec2 dv, Color colour, const PixelRect& clip,
                           Plan& plan) {
  const float lu = std::hypot(du.x, du.y), lv = std::hypot(dv.x, dv.y);
  // Scaled to nothing (a light before it grows in): nothing to draw, and no picture to make.
  if (lu < 0.5f && lv < 0.5f) {
    plan = {&burst, centre, {1, 0}, {0, 1}, 0, colour, {}};
    return true;
  }
  // A square, turned or mirrored: its rays reach its sides (a picture of another shape, or one
  // scaled unlike both ways, is drawn as a picture).
  if (!(lu > 0) || !(lv > 0) || !Finite(centre) || std::fabs(centre.x) > kFar || std::fabs(centre.y) > kFar ||
      std::fabs(du.x * dv.x + du.y * dv.y) > 0.005f * lu * lv || std::fabs(lu - lv) > 0.005f * std::max(lu, lv) ||
      lu > kFar || lv > kFar)
    return false;
  // The picture's right and down on the screen; its reach, half its larger side.
  plan = {&burst, centre, du * (1 / lu), dv * (-1 / lv), std::max(lu, lv) / 2, colour, {}};
  // Its unturned square's pixels where this frame draws.
  const float half = plan.reach;
  plan.box = Intersection(clip, {static_cast<int>(std::floor(centre.x - half)), static_cast<int>(std::floor(centre.y - half)),
                                 static_cast<int>(std::ceil(centre.x + half)), static_cast<int>(std::ceil(centre.y + half))});
  return true;
}

bool BurstPainter::Draw(cairo_surface_t* target, const Plan& plan, const std::vector<PixelRect>& rects) {
  const PixelRect& box = plan.box;
  if (box.Empty()) return true;
  const cairo_format_t format = cairo_image_surface_get_format(target);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
  cairo_surface_flush(target);
  const RayRows rows(*plan.burst, plan.centre, plan.xAxis, plan.yAxis, plan.reach, box.x0, box.y0, box.x1, box.y1);
  // The ray and glow colours (tinted, premultiplied) and the glow's disc.
  const uint32_t rayColour = Premultiplied(plan.burst->rayColour, plan.colour);
  const uint32_t glowColour = Premultiplied(plan.burst->glowColour, plan.colour);
  const float glowReach = plan.reach * plan.burst->glowReach, glowAlpha = std::clamp(plan.burst->glowColour.a, 0.0f, 1.0f);
  // Screen pixels to the target's (an underlay lies at an offset).
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  const int dx = static_cast<int>(offsetX), dy = static_cast<int>(offsetY);
  const int stride = cairo_image_surface_get_stride(target);
  unsigned char* pixels = cairo_image_surface_get_data(target) + static_cast<std::ptrdiff_t>(dy) * stride + 4 * dx;
  // The coverage of a row, 0 but where the rays reach (and cleared after each row), and scratch.
  if (m_rayRow.size() < static_cast<size_t>(box.x1 - box.x0)) {
    m_rayRow.assign(static_cast<size_t>(box.x1 - box.x0), 0);
    m_shadeRow.resize(m_rayRow.size());
  }
  uint8_t* cover = m_rayRow.data() - box.x0;
  uint8_t* shade = m_shadeRow.data() - box.x0;
  RayRows::Span spans[RayRows::kMaxRays];
  // A row at a time, the rays and then the glow over them, so each row is read and written once.
  for (const PixelRect& drawn : rects) {
    const PixelRect r = Intersection(drawn, box);
    for (int y = r.y0; y < r.y1 && r.x0 < r.x1; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * stride);
      const int count = rows.Row(y, r.x0, r.x1, cover, shade, spans);
      for (int i = 0; i < count; ++i) {
        OverSolid(row + spans[i].x0, cover + spans[i].x0, spans[i].x1 - spans[i].x0, rayColour);
        std::memset(cover + spans[i].x0, 0, static_cast<size_t>(spans[i].x1 - spans[i].x0));
      }
      // The glow's disc, a pixel more.
      const float fromCentre = y + 0.5f - plan.centre.y;
      if (!(std::fabs(fromCentre) < glowReach + 1)) continue;
      const float chord = std::sqrt((glowReach + 1) * (glowReach + 1) - fromCentre * fromCentre);
      const int x0 = std::max(r.x0, static_cast<int>(std::floor(plan.centre.x - chord)));
      const int x1 = std::min(r.x1, static_cast<int>(std::ceil(plan.centre.x + chord)));
      if (x0 >= x1) continue;
      FadeRow(shade + x0, x1 - x0, x0 + 0.5f - plan.centre.x, fromCentre, glowReach, glowAlpha);
      OverSolid(row + x0, shade + x0, x1 - x0, glowColour);
    }
  }
  cairo_surface_mark_dirty_rectangle(target, box.x0 + dx, box.y0 + dy, box.x1 - box.x0, box.y1 - box.y0);
  return true;
}

}  // namespace engine
