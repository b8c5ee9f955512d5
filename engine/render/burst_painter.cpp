#include "engine/render/burst_painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/pixel_blend.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// Past this many pixels from the screen nothing is planned: its pixels would not fit an int.
constexpr float kFar = 1 << 20;

// The rays' coverage, a row of the screen at a time, for the burst drawn about `centre` with its
// picture's right and down pointing along the unit vectors `xAxis` and `yAxis` on the screen (a
// turn, and a mirror when they are swapped), its rays reaching `reach` pixels from the centre.
// Only pixels of the box [x0, x1) x [y0, y1) are asked for. Edges are smooth, about a pixel wide.
class RayRows {
 public:
  static constexpr int kMaxRays = 360;

  RayRows(const RayBurst& burst, Vec2 centre, Vec2 xAxis, Vec2 yAxis, float reach, int x0, int y0, int x1, int y1);
  // Adds row y's coverage (0..255) of the pixels [x0, x1) to `cover` (indexed by screen x, with
  // kCoverageSlack bytes of room past x1), where it must be 0 beforehand, and returns how many
  // spans of `spans` (room for kMaxRays) it wrote: in order and apart. Beyond them it stays 0.
  int Row(int y, int x0, int x1, uint8_t* cover, Span* spans) const;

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
    int xs, xe;     // and the columns
  };

  Vec2 m_centre;
  float m_clear;  // past the fade's edge, a pixel more
  Ray m_rays[kMaxRays];
  int m_active[kMaxRays];  // the rays that may reach the box
  int m_count = 0;
};

RayRows::RayRows(const RayBurst& burst, Vec2 centre, Vec2 xAxis, Vec2 yAxis, float reach, int x0, int y0, int x1,
                 int y1)
    : m_centre(centre), m_clear(reach + 1) {
  if (x1 <= x0 || y1 <= y0) return;
  const int rays = std::clamp(burst.rays, 0, kMaxRays);
  // Picture angle (clockwise on the screen in the picture's own frame) to a screen direction.
  auto direction = [&](float radians) {
    const Vec2 d = xAxis * std::cos(radians) + yAxis * std::sin(radians);
    const float length = std::hypot(d.x, d.y);
    return length > 0 ? d * (1 / length) : Vec2{1, 0};
  };
  // The line through the centre whose distance grows along the unit normal `n`.
  auto across = [](Vec2 n) {
    if (std::fabs(n.x) < 1e-6f) return Side{n.x, n.y, 0, 0, true};
    return Side{n.x, n.y, 1 / n.x, -n.y / n.x, false};
  };
  // A side of a ray: the line along `along`, its distance growing towards `inside`.
  auto side = [&](Vec2 along, Vec2 inside) {
    Vec2 n{-along.y, along.x};
    if (n.x * inside.x + n.y * inside.y < 0) n = {-n.x, -n.y};
    return across(n);
  };
  const float half = burst.rayDegrees / 2 * kPi / 180;
  // Rays end where the fade does, or at the box's farthest corner when it is nearer: a ray's part
  // within that distance stays inside the triangle of the centre and its sides that far out.
  const float extent = std::min(std::hypot(std::max(std::fabs(x0 - centre.x), std::fabs(x1 - centre.x)),
                                           std::max(std::fabs(y0 - centre.y), std::fabs(y1 - centre.y))),
                                m_clear) /
                       std::cos(half);
  for (int k = 0; k < rays; ++k) {
    const float a = 2 * kPi * k / rays;
    const Vec2 mid = direction(a), side1 = direction(a - half), side2 = direction(a + half);
    Ray& r = m_rays[k];
    r.sides[0] = side(side1, mid);
    r.sides[1] = side(side2, mid);
    r.sides[2] = across(mid);
    // The rows it crosses: between the centre and its far corners, a pixel more each way.
    float top = centre.y, bottom = centre.y, left = centre.x, right = centre.x;
    for (Vec2 d : {side1, side2, mid}) {
      top = std::min(top, centre.y + d.y * extent);
      bottom = std::max(bottom, centre.y + d.y * extent);
      left = std::min(left, centre.x + d.x * extent);
      right = std::max(right, centre.x + d.x * extent);
    }
    r.ys = static_cast<int>(std::floor(top)) - 1;
    r.ye = static_cast<int>(std::ceil(bottom)) + 2;
    r.xs = static_cast<int>(std::floor(left)) - 1;
    r.xe = static_cast<int>(std::ceil(right)) + 2;
    // A box beside the centre (a strip left of a dialog's panel) meets only a few of the rays.
    if (r.ys < y1 && r.ye > y0 && r.xs < x1 && r.xe > x0) m_active[m_count++] = k;
  }
}

int RayRows::Row(int y, int x0, int x1, uint8_t* cover, Span* spans) const {
  // Pixel x of a row is covered where each distance d(x) = n.x * x + c (c from the row) is above
  // -0.5 (-1 ahead: behind the centre the sides' smoothing would meet again), and wholly where
  // every one is at least 0.5 (0 ahead); a side's share of a pixel is clamp(d(x) + 0.5) (+ 1 ahead).
  constexpr float kAnyAt[3] = {-0.5f, -0.5f, -1}, kWholeAt[3] = {0.5f, 0.5f, 0}, kShare[3] = {0.5f, 0.5f, 1};
  const float offset = m_centre.x - 0.5f;
  const float py = y + 0.5f - m_centre.y;
  // The row's pixels whose centres lie within the fade.
  if (x1 <= x0 || !(std::fabs(py) < m_clear)) return 0;
  const float chord = std::sqrt(m_clear * m_clear - py * py);
  const float rowLo = std::max(static_cast<float>(x0), std::floor(m_centre.x - chord - 0.5f));
  const float rowHi = std::min(static_cast<float>(x1), std::ceil(m_centre.x + chord + 0.5f));
  if (!(rowLo < rowHi)) return 0;
  int count = 0;
  for (int a = 0; a < m_count; ++a) {
    const Ray& r = m_rays[m_active[a]];
    if (y < r.ys || y >= r.ye || r.xs >= x1 || r.xe <= x0) continue;
    std::array<float, 3> at, perPixel;
    float anyLo = rowLo, anyHi = rowHi, wholeLo = anyLo, wholeHi = anyHi;
    bool none = false, notWhole = false;
    for (int i = 0; i < 3; ++i) {
      const Side& s = r.sides[i];
      const float c = s.nx * -offset + s.ny * py;
      at[i] = kShare[i] + c;
      perPixel[i] = s.nx;
      if (s.level) {
        none = none || !(c > kAnyAt[i]);
        notWhole = notWhole || !(c >= kWholeAt[i]);
        continue;
      }
      const float base = s.slope * py + offset;
      const float xa = kAnyAt[i] * s.along + base, xw = kWholeAt[i] * s.along + base;
      if (s.nx > 0) {
        anyLo = std::max(anyLo, xa);
        wholeLo = std::max(wholeLo, xw);
      } else {
        anyHi = std::min(anyHi, xa);
        wholeHi = std::min(wholeHi, xw);
      }
    }
    if (none || !(anyLo < anyHi)) continue;
    const int xs = std::max(static_cast<int>(rowLo), static_cast<int>(std::floor(anyLo)));
    const int xe = std::min(static_cast<int>(rowHi), static_cast<int>(std::ceil(anyHi)) + 1);
    if (xs >= xe) continue;
    // Whole pixels: from the lowest to the highest x that keeps every bound; the edges around them.
    int is = xe, ie = xe;
    if (!notWhole && wholeLo <= wholeHi) {
      is = std::clamp(static_cast<int>(std::ceil(wholeLo)), xs, xe);
      ie = std::clamp(static_cast<int>(std::floor(wholeHi)) + 1, is, xe);
    }
    AddCoverage(cover, xs, is, at, perPixel);
    std::memset(cover + is, 255, static_cast<size_t>(ie - is));
    AddCoverage(cover, ie, xe, at, perPixel);
    // In order and apart: rays meet only near the centre, where their spans overlap.
    int place = count++;
    while (place > 0 && spans[place - 1].x0 > xs) {
      spans[place] = spans[place - 1];
      --place;
    }
    spans[place] = {xs, xe};
  }
  int merged = 0;
  for (int i = 0; i < count; ++i) {
    if (merged > 0 && spans[i].x0 <= spans[merged - 1].x1)
      spans[merged - 1].x1 = std::max(spans[merged - 1].x1, spans[i].x1);
    else
      spans[merged++] = spans[i];
  }
  return merged;
}

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The pixels of two lists of spans (each in order and apart) as one such list; returns its count.
int MergeSpans(const Span* a, int na, const Span* b, int nb, Span* out) {
  int n = 0;
  for (int i = 0, k = 0; i < na || k < nb;) {
    const Span next = k == nb || (i < na && a[i].x0 <= b[k].x0) ? a[i++] : b[k++];
    if (n > 0 && next.x0 <= out[n - 1].x1)
      out[n - 1].x1 = std::max(out[n - 1].x1, next.x1);
    else
      out[n++] = next;
  }
  return n;
}

// A colour times a tint, as 0xRRGGBB.
uint32_t Tinted(Color c, Color tint) {
  const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return byte(c.r * tint.r) << 16 | byte(c.g * tint.g) << 8 | byte(c.b * tint.b);
}

}  // namespace

// A planned burst's rays over its whole square (a frame draws them a band at a time).
class BurstPainter::Rays {
 public:
  explicit Rays(const Plan& plan)
      : m_burst(plan.burst),
        m_count(plan.burst->rays),
        m_degrees(plan.burst->rayDegrees),
        m_centre(plan.centre),
        m_xAxis(plan.xAxis),
        m_yAxis(plan.yAxis),
        m_reach(plan.reach),
        rows(*plan.burst, plan.centre, plan.xAxis, plan.yAxis, plan.reach,
             static_cast<int>(std::floor(plan.centre.x - plan.reach)),
             static_cast<int>(std::floor(plan.centre.y - plan.reach)),
             static_cast<int>(std::ceil(plan.centre.x + plan.reach)),
             static_cast<int>(std::ceil(plan.centre.y + plan.reach))) {}

  bool Of(const Plan& plan) const {
    return plan.burst == m_burst && plan.burst->rays == m_count && plan.burst->rayDegrees == m_degrees &&
           plan.centre == m_centre && plan.xAxis == m_xAxis && plan.yAxis == m_yAxis && plan.reach == m_reach;
  }

 private:
  const RayBurst* m_burst;
  int m_count;
  float m_degrees;
  Vec2 m_centre, m_xAxis, m_yAxis;
  float m_reach;

 public:
  const RayRows rows;
};

BurstPainter::BurstPainter() = default;
BurstPainter::~BurstPainter() = default;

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
  // The picture's right and down on the screen; its reach, half its larger side, to a 256th of a
  // pixel: the sides' lengths of a burst turned two ways differ in their last bits, its layers
  // (Layerable) then do not.
  const float reach = std::round(std::max(lu, lv) * 128) / 256;
  plan = {&burst, centre, du * (1 / lu), dv * (-1 / lv), reach, colour, {}};
  // Its unturned square's pixels where this frame draws.
  const float half = plan.reach;
  plan.box =
      Intersection(clip, {static_cast<int>(std::floor(centre.x - half)), static_cast<int>(std::floor(centre.y - half)),
                          static_cast<int>(std::ceil(centre.x + half)), static_cast<int>(std::ceil(centre.y + half))});
  return true;
}

bool BurstPainter::Layerable(const Plan& under, const Plan& over) {
  return under.burst == over.burst && under.centre == over.centre && under.reach == over.reach &&
         under.colour == over.colour && under.box == over.box;
}

bool BurstPainter::Draw(cairo_surface_t* target, const Plan& plan, const std::vector<PixelRect>& rects) {
  return Draw(target, {plan}, rects);
}

bool BurstPainter::Draw(cairo_surface_t* target, std::initializer_list<Plan> layers,
                        const std::vector<PixelRect>& rects) {
  if (layers.size() == 0 || layers.size() > kMaxLayers) return false;
  const Plan& plan = *layers.begin();
  const PixelRect& box = plan.box;
  if (box.Empty()) return true;
  const cairo_format_t format = cairo_image_surface_get_format(target);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
  cairo_surface_flush(target);
  const RayBurst& burst = *plan.burst;
  // The colours, tinted, and their fades: the tint's alpha fades both.
  const float tintAlpha = std::clamp(plan.colour.a, 0.0f, 1.0f);
  const float glowReach = plan.reach * burst.glowReach;
  LightRow light;
  light.centreX = plan.centre.x;
  light.rayAlpha = std::clamp(burst.rayColour.a, 0.0f, 1.0f) * tintAlpha;
  light.rayFall = light.rayAlpha / plan.reach;
  light.rayColour = Tinted(burst.rayColour, plan.colour);
  const bool glows = glowReach > 0 && burst.glowColour.a > 0;
  if (glows) {
    light.glowAlpha = std::clamp(burst.glowColour.a, 0.0f, 1.0f) * tintAlpha;
    light.glowFall = light.glowAlpha / glowReach;
    light.glowColour = Tinted(burst.glowColour, plan.colour);
  }
  // Screen pixels to the target's (an underlay lies at an offset).
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  const int dx = static_cast<int>(offsetX), dy = static_cast<int>(offsetY);
  const int stride = cairo_image_surface_get_stride(target);
  unsigned char* pixels = cairo_image_surface_get_data(target) + static_cast<std::ptrdiff_t>(dy) * stride + 4 * dx;
  // Each layer's rays, and their coverage of a row: 0 but where they reach (cleared after each row).
  const RayRows* rays[kMaxLayers] = {};
  uint8_t* cover[kMaxLayers] = {};
  const size_t room = static_cast<size_t>(box.x1 - box.x0 + kCoverageSlack);
  const int count = static_cast<int>(layers.size());
  for (int j = 0; j < count; ++j) {
    const Plan& layer = layers.begin()[j];
    if (!m_rays[j] || !m_rays[j]->Of(layer)) m_rays[j] = std::make_unique<Rays>(layer);
    rays[j] = &m_rays[j]->rows;
    if (m_cover[j].size() < room) m_cover[j].assign(room, 0);
    cover[j] = m_cover[j].data() - box.x0;
  }
  light.cover = cover[0];
  light.upperCover = count > 1 ? cover[1] : nullptr;
  Span spans[kMaxLayers][RayRows::kMaxRays], all[kMaxLayers * RayRows::kMaxRays];
  int counts[kMaxLayers] = {};
  for (const PixelRect& drawn : rects) {
    const PixelRect r = Intersection(drawn, box);
    for (int y = r.y0; y < r.y1 && r.x0 < r.x1; ++y) {
      for (int j = 0; j < count; ++j) counts[j] = rays[j]->Row(y, r.x0, r.x1, cover[j], spans[j]);
      const int merged = count == 1 ? counts[0] : MergeSpans(spans[0], counts[0], spans[1], counts[1], all);
      light.dy = y + 0.5f - plan.centre.y;
      // The glow's disc, a pixel more.
      Span glow{r.x0, r.x0};
      if (glows && std::fabs(light.dy) < glowReach + 1) {
        const float chord = std::sqrt((glowReach + 1) * (glowReach + 1) - light.dy * light.dy);
        glow.x0 = std::max(r.x0, static_cast<int>(std::floor(plan.centre.x - chord)));
        glow.x1 = std::max(glow.x0, std::min(r.x1, static_cast<int>(std::ceil(plan.centre.x + chord))));
      }
      BlendLight(reinterpret_cast<uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride), light,
                 count == 1 ? spans[0] : all, merged, glow);
      for (int j = 0; j < count; ++j)
        for (int i = 0; i < counts[j]; ++i)
          std::memset(cover[j] + spans[j][i].x0, 0, static_cast<size_t>(spans[j][i].x1 - spans[j][i].x0));
    }
  }
  cairo_surface_mark_dirty_rectangle(target, box.x0 + dx, box.y0 + dy, box.x1 - box.x0, box.y1 - box.y0);
  return true;
}

}  // namespace engine
