/*
 * Draws vector outlines into an ARGB32 image through one cairo context. Fill, Stroke and Clip each
 * load the outline with SetPath, and the first two then choose their source with SetPaint. The
 * context keeps its clip between calls, so a Clip limits all later drawing until ResetClip.
 * Surface flushes and lends the image, and Pixels builds on it to return a converted copy.
 */
#include "engine/render/picture_canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Mitred corners sharper than about 29 degrees are bevelled: a thin spike would stand far out.
constexpr double kMiterLimit = 4;

void AddStop(cairo_pattern_t* p, double at, Color c) {
  // Only alpha is clamped here; the colour channels go to cairo as they are.
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f));
}

}  // namespace

// The members are initialised in the order the class declares them: the surface needs the clamped
// sizes and the context needs the surface, so that order must stay.
PictureCanvas::PictureCanvas(int width, int height, float pixelsPerUnit)
    : m_width(std::clamp(width, 1, 8192)),
      m_height(std::clamp(height, 1, 8192)),
      m_pixelsPerUnit(pixelsPerUnit),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height)),
      m_cr(cairo_create(m_surface)) {}

PictureCanvas::~PictureCanvas() {
  // The context goes first, then the canvas's reference to the surface. Anyone who took a
  // reference of their own, as PictureCache does, keeps the pixels.
  cairo_destroy(m_cr);
  cairo_surface_destroy(m_surface);
}

void PictureCanvas::SetPath(const PicturePath& path, bool forStroke) {
  cairo_new_path(m_cr);
  const auto& subpaths = path.Subpaths();
  for (size_t i = 0; i < subpaths.size(); ++i) {
    const PicturePath::Subpath& s = subpaths[i];
    // Fewer than three points enclose no area, so a fill or clip skips them, while a stroke can
    // still use two.
    if (s.empty() || (!forStroke && s.size() < 3)) continue;
    cairo_move_to(m_cr, s[0].x, s[0].y);
    for (size_t k = 1; k < s.size(); ++k) cairo_line_to(m_cr, s[k].x, s[k].y);
    // A stroke closes only subpaths marked closed, which gives a join instead of two caps where
    // the ends meet.
    if (!forStroke || path.Closed(i)) cairo_close_path(m_cr);
  }
}

void PictureCanvas::SetPaint(const Paint& paint) {
  if (!paint.radial && !paint.linear) {
    const Color c = paint.inner;
    cairo_set_source_rgba(m_cr, c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f));
    return;
  }
  // Radial wins if both flags are set. The tiny minimum radius keeps the gradient's two circles
  // from coinciding when the radius is zero.
  cairo_pattern_t* p = paint.radial
                           ? cairo_pattern_create_radial(paint.centre.x, paint.centre.y, 0, paint.centre.x,
                                                         paint.centre.y, std::max(paint.radius, 1e-3f))
                           : cairo_pattern_create_linear(paint.centre.x, paint.centre.y, paint.to.x, paint.to.y);
  // Stops in between keep the blend in straight colour, as a child sees a fade of one colour.
  constexpr int kSteps = 8;
  // Both ends are included, so there are nine stops, at 0, 0.125 and so on up to 1.
  for (int i = 0; i <= kSteps; ++i)
    AddStop(p, static_cast<double>(i) / kSteps, Lerp(paint.inner, paint.outer, static_cast<float>(i) / kSteps));
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  cairo_set_source(m_cr, p);
  // The context holds its own reference to the source, so ours is released here.
  cairo_pattern_destroy(p);
}

void PictureCanvas::Fill(const PicturePath& path, const Paint& paint, FillRule rule) {
  SetPath(path, false);
  cairo_set_fill_rule(m_cr, rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  SetPaint(paint);
  cairo_fill(m_cr);
}

void PictureCanvas::Stroke(const PicturePath& path, const StrokeStyle& style, const Paint& paint) {
  if (style.width <= 0) return;
  SetPath(path, true);
  cairo_set_line_width(m_cr, style.width);
  // Both tables are indexed by the enum's value, so their order must match LineJoin and LineCap in
  // the header.
  static constexpr cairo_line_join_t kJoins[] = {CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_BEVEL};
  static constexpr cairo_line_cap_t kCaps[] = {CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_SQUARE};
  cairo_set_line_join(m_cr, kJoins[static_cast<int>(style.join)]);
  cairo_set_line_cap(m_cr, kCaps[static_cast<int>(style.cap)]);
  cairo_set_miter_limit(m_cr, kMiterLimit);
  // Cairo puts the context into an error state on a negative dash length, and later drawing would
  // then be lost, so negatives become 0. Lengths {-2, 4} are passed as {0, 4}.
  std::vector<double> dashes;
  bool anyOn = false;
  for (float d : style.dashes) {
    dashes.push_back(std::max(0.0f, d));
    anyOn = anyOn || d > 0;
  }
  // cairo refuses a pattern of zero lengths: such a pattern draws a solid line.
  cairo_set_dash(m_cr, anyOn ? dashes.data() : nullptr, anyOn ? static_cast<int>(dashes.size()) : 0, style.dashOffset);
  SetPaint(paint);
  cairo_stroke(m_cr);
  cairo_set_dash(m_cr, nullptr, 0, 0);
}

void PictureCanvas::Clip(const PicturePath& path, FillRule rule) {
  // Cairo intersects this with the clip already set. An outline without any subpath of three
  // points leaves an empty clip, and nothing shows until ResetClip.
  SetPath(path, false);
  cairo_set_fill_rule(m_cr, rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  cairo_clip(m_cr);
}

void PictureCanvas::ResetClip() { cairo_reset_clip(m_cr); }

cairo_surface_t* PictureCanvas::Surface() const {
  // Cairo may hold back drawing; flushing makes it visible to code that reads the bytes directly.
  cairo_surface_flush(m_surface);
  return m_surface;
}

std::vector<uint8_t> PictureCanvas::Pixels() const {
  cairo_surface_t* s = Surface();
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  std::vector<uint8_t> out(static_cast<size_t>(m_width) * m_height * 4);
  for (int y = 0; y < m_height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < m_width; ++x) {
      const uint32_t p = row[x];
      const int a = p >> 24;
      // Divides the alpha back out, rounding to nearest: a stored 64 under alpha 128 gives (16320
      // + 64) / 128 = 128. Zero alpha yields 0 instead of dividing by zero, and the minimum keeps
      // the result within a byte.
      auto straight = [a](int v) { return static_cast<uint8_t>(a ? std::min(255, (v * 255 + a / 2) / a) : 0); };
      uint8_t* o = &out[(static_cast<size_t>(y) * m_width + x) * 4];
      o[0] = straight((p >> 16) & 255);
      o[1] = straight((p >> 8) & 255);
      o[2] = straight(p & 255);
      o[3] = static_cast<uint8_t>(a);
    }
  }
  return out;
}

}  // namespace engine
