// The painter on cairo; its rules and a usage line are in cairo_painter.h.
//
// Sections, in this order:
//   HELPERS       geometry on its way to cairo: scale steps, the guard, shapes cut to the screen,
//                 image matrices
//   THE FRAME     Create, UpToDate, Draw: every item prepared and compared with the last frame,
//                 the region that changed drawn a band of rows at a time (DrawBand)
//   DAMAGE        Prepare (an item's look and bounds), InkCircle, SubtractOccluded
//   THE UNDERLAY  UnderlayFor, DropUnderlay
//   ITEMS         DrawItemOn and one Draw* per kind of item; a burst of light goes to burst_painter.h,
//                 a light's two layers (one burst turned two ways) in one pass (DrawLightLayers)
//   ADVERTS       DrawBanner, DrawInterstitial
//
// What holds throughout:
// - m_prepared[i] is the i-th item drawn this frame and the i-th record compared (damage.h).
// - Nothing is drawn outside the rects being drawn (m_drawing: the band's, or the underlay's
//   area while it is made): items under the band's clip, a burst within the rects themselves.
// - Bands lie on the same rows in every frame (multiples of kBandRows).
// - No coordinate beyond kGuard reaches cairo, which keeps 24 bits of them.
#include "engine/render/cairo_painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/render/advert_layout.h"
#include "engine/render/fill_geometry.h"
#include "engine/render/hasher.h"
#include "engine/render/picture_registry.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/text.h"
#include "engine/ui/turning_box.h"

namespace engine {
namespace {

// HELPERS

constexpr float kPi = 3.14159265358979323846f;
// Coordinates past this many pixels off the screen are cut or skipped: cairo keeps 24 bits of them.
constexpr float kGuard = 1 << 20;
// Picture and text images are not drawn at more than this many screen pixels per image pixel (or
// fewer than its inverse): the sampling transform would not hold it.
constexpr double kMaxImageScale = 4096;
// Pictures of more pixels than this, turned, are sampled from their nearest pixels.
constexpr float kLargeTurned = 256 * 256;
// The adverts have no component serial, so the damage comparison knows them by the two highest
// 64-bit values.
constexpr uint64_t kBannerKey = ~0ull, kInterstitialKey = ~0ull - 1;

Color WithAlpha(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

void SetColour(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f)); }

// The larger of the matrix's x and y scales.
float MatrixScale(const Affine& m) {
  // The z row counts too, so a card turned edge-on about its y axis keeps its full scale although
  // its width on the screen shrinks.
  const float sx = std::sqrt(m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0] + m.m[2][0] * m.m[2][0]);
  const float sy = std::sqrt(m.m[0][1] * m.m[0][1] + m.m[1][1] * m.m[1][1] + m.m[2][1] * m.m[2][1]);
  return std::max(sx, sy);
}

// The object's scale rounded up to a step of sqrt(2) (1 for anything from 0.71 to 1.03).
float ScaleStep(const Affine& m) {
  const float s = MatrixScale(m);
  // Written as a negated comparison so that NaN, like zero, ends up with scale 1.
  if (!(s > 0) || !std::isfinite(s)) return 1;
  // Steps let a cached image serve while an object grows smoothly: 1.2 gives 1.41 and 1.5 gives 2.
  // The 0.06 lets a scale just over a step, such as 1.01, stay on that step.
  const float step = std::pow(2.0f, std::ceil(2 * std::log2(s) - 0.06f) / 2);
  return std::clamp(step, 0.125f, 8.0f);
}

float Fraction(float v) { return v - std::floor(v); }

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The part of a convex-or-not polygon inside an axis-aligned box (Sutherland-Hodgman, one edge at a
// time), so that a huge shape reaches cairo as one it can hold.
std::vector<Vec2> ClipPolygon(std::vector<Vec2> poly, float x0, float y0, float x1, float y1) {
  // Each pass keeps the points on the inner side of one line and adds the crossing wherever an
  // edge changes side. The passes feed one another through poly, which can end up empty.
  auto cut = [&](auto inside, auto cross) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
      const bool ia = inside(a), ib = inside(b);
      if (ia) out.push_back(a);
      if (ia != ib) out.push_back(cross(a, b));
    }
    poly = std::move(out);
  };
  // The divisor is not zero: a crossing is asked for only when a and b lie on different sides of
  // the line, so they differ on that axis.
  auto atX = [](Vec2 a, Vec2 b, float x) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  auto atY = [](Vec2 a, Vec2 b, float y) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  cut([&](Vec2 p) { return p.x >= x0; }, [&](Vec2 a, Vec2 b) { return atX(a, b, x0); });
  cut([&](Vec2 p) { return p.x <= x1; }, [&](Vec2 a, Vec2 b) { return atX(a, b, x1); });
  cut([&](Vec2 p) { return p.y >= y0; }, [&](Vec2 a, Vec2 b) { return atY(a, b, y0); });
  cut([&](Vec2 p) { return p.y <= y1; }, [&](Vec2 a, Vec2 b) { return atY(a, b, y1); });
  return poly;
}

void PolygonPath(cairo_t* cr, const std::vector<Vec2>& points) {
  // With too few points no path is added, and the caller's fill then paints nothing. A shape cut
  // away entirely ends here.
  if (points.size() < 3) return;
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

// Whether every point stays within the guard, so cairo can take the path as it is.
bool WithinGuard(const std::vector<Vec2>& points) {
  // NaN and infinity fail here; an empty list passes, and PolygonPath then ignores it.
  return std::all_of(points.begin(), points.end(),
                     [](Vec2 p) { return Finite(p) && std::fabs(p.x) < kGuard && std::fabs(p.y) < kGuard; });
}

// The matrix taking image pixels (x right, y down) to the screen, where image pixel (0, 0) lands
// at `origin` and one pixel right and down go by `ux` and `uy`; false when it is singular or
// beyond what sampling can hold. Drawn unturned at its own size, it lands on whole pixels.
bool ImageMatrix(Vec2 origin, Vec2 ux, Vec2 uy, cairo_matrix_t& m) {
  // cairo takes the matrix by columns: first where one pixel right goes, then where one pixel down
  // goes, then the origin.
  cairo_matrix_init(&m, ux.x, ux.y, uy.x, uy.y, origin.x, origin.y);
  // Each axis on its own: a card turning edge-on squeezes one axis to almost nothing while the
  // other stays whole, and sampling through such a matrix fails and leaves the target unusable.
  const double lu = std::hypot(ux.x, ux.y), lv = std::hypot(uy.x, uy.y);
  const double det = static_cast<double>(ux.x) * uy.y - static_cast<double>(ux.y) * uy.x;
  if (!std::isfinite(det) || !std::isfinite(lu) || !std::isfinite(lv)) return false;
  if (lu < 1 / kMaxImageScale || lv < 1 / kMaxImageScale || lu > kMaxImageScale || lv > kMaxImageScale) return false;
  // |det| / (lu * lv) is the sine of the angle between the axes, so this refuses axes that are
  // almost parallel even when both are long enough.
  if (std::fabs(det) < lu * lv / kMaxImageScale) return false;  // sheared flat
  if (!Finite(origin) || std::fabs(origin.x) > kGuard || std::fabs(origin.y) > kGuard) return false;
  // A plain shift copies pixels without blending neighbours, which keeps text and pictures crisp.
  // The small scale error is dropped: 0.0009 over 400 pixels is about a third of a pixel.
  if (std::fabs(ux.y) < 1e-4f && std::fabs(uy.x) < 1e-4f && std::fabs(ux.x - 1) < 1e-3f && std::fabs(uy.y - 1) < 1e-3f)
    cairo_matrix_init_translate(&m, std::round(origin.x), std::round(origin.y));
  return true;
}

}  // namespace

// THE FRAME: the painter made, whether a frame is up to date, a frame drawn a band of rows at a time

std::unique_ptr<CairoPainter> CairoPainter::Create(std::string& error, size_t pictureBytes) {
  std::unique_ptr<SdlFontSet> fonts = SdlFontSet::Open(error);
  if (!fonts) return nullptr;
  return std::unique_ptr<CairoPainter>(new CairoPainter(std::move(fonts), pictureBytes));
}

CairoPainter::CairoPainter(std::unique_ptr<SdlFontSet> fonts, size_t pictureBytes)
    : m_fonts(std::move(fonts)), m_glyphs(*m_fonts), m_texts(m_glyphs), m_pictures(pictureBytes) {}

CairoPainter::~CairoPainter() { DropUnderlay(); }

CairoPainter::AdsLook CairoPainter::AdsLookOf(Engine& world) {
  AdsLook look;
  if (const auto banner = world.Ads().VisibleBanner()) {
    look.banner = banner.get();
    look.bannerWidth = banner->Size().width;
    look.bannerHeight = banner->Size().height;
  }
  look.interstitial = world.Ads().ShowingInterstitial() != nullptr;
  return look;
}

// True when another Draw would change no pixel. The size of the target is not checked, so a caller
// with a new or resized surface must ask for a whole draw, as CairoOffscreen::Render does.
bool CairoPainter::UpToDate(Engine& world) const {
  return m_drawnWorld == &world && !m_clockDriven && world.DrawRevision() == m_drawnRevision &&
         AdsLookOf(world) == m_drawnAds;
}

const std::vector<PixelRect>& CairoPainter::Draw(Engine& world, cairo_surface_t* target, bool whole) {
  return Draw(world, m_drawList.Build(world), target, whole);
}

const std::vector<PixelRect>& CairoPainter::Draw(Engine& world, const std::vector<DrawItem>& items,
                                                 cairo_surface_t* target, bool whole) {
  m_drawn.clear();
  m_drawnWorld = &world;
  m_drawnRevision = world.DrawRevision();
  m_drawnAds = AdsLookOf(world);
  m_clockDriven = false;
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  m_glyphs.BeginFrame();
  m_pictures.BeginFrame();
  if (target != m_lastTarget || w != static_cast<int>(m_width) || h != static_cast<int>(m_height)) whole = true;
  m_lastTarget = target;
  m_width = static_cast<float>(w);
  m_height = static_cast<float>(h);

  m_prepared.clear();
  std::vector<DamageItem> records;
  records.reserve(items.size() + 2);
  for (const DrawItem& item : items) {
    if (item.alpha <= 0) continue;
    m_prepared.push_back(Prepare(world, item));
    records.push_back({item.drawable->Id().serial, m_prepared.back().look, m_prepared.back().bounds});
  }
  // The stand-in adverts, over everything.
  if (const auto banner = world.Ads().VisibleBanner()) {
    const ScreenRect r = BannerRect(*banner, w, h);
    Prepared p{nullptr, Kind::Banner, ScreenBounds(r.x0, r.y0, r.x1, r.y1, nullptr), 0, nullptr, {}};
    Hasher hb;
    hb.Add(banner.get());
    hb.Add(banner->Size());
    p.look = hb.Value();
    m_prepared.push_back(p);
    records.push_back({kBannerKey, p.look, p.bounds});
  }
  if (world.Ads().ShowingInterstitial()) {
    Prepared p{nullptr, Kind::Interstitial, {0, 0, w, h}, 0, nullptr, {}};
    m_prepared.push_back(p);
    records.push_back({kInterstitialKey, 0, p.bounds});
  }
  if (whole) m_damage.Forget();
  std::vector<Damage> changed = m_damage.Compare(std::move(records));
  if (whole) changed = {{{0, 0, w, h}, Damage::kRemoved}};

  cairo_region_t* region = cairo_region_create();
  for (const Damage& d : changed) {
    const cairo_rectangle_int_t c{d.rect.x0, d.rect.y0, d.rect.x1 - d.rect.x0, d.rect.y1 - d.rect.y0};
    cairo_region_union_rectangle(region, &c);
  }
  const cairo_rectangle_int_t screen{0, 0, w, h};
  cairo_region_intersect_rectangle(region, &screen);
  SubtractOccluded(region, changed);
  const int count = cairo_region_num_rectangles(region);
  if (count > 0) {
    for (int i = 0; i < count; ++i) {
      cairo_rectangle_int_t c;
      cairo_region_get_rectangle(region, i, &c);
      m_drawn.push_back({c.x, c.y, c.x + c.width, c.y + c.height});
    }
    m_world = &world;
    const size_t below = UnderlayFor(changed, whole, region, w, h);
    const bool clear = below == 0 && !CoveredByFirst(region);
    cairo_t* cr = cairo_create(target);
    // A band of rows at a time, every layer of a band before the next: the rows of a large region
    // then stay in the processor's cache from the first layer to the last. The bands lie on the
    // same rows in every frame.
    cairo_rectangle_int_t all;
    cairo_region_get_extents(region, &all);
    for (int top = all.y / kBandRows * kBandRows; top < all.y + all.height; top += kBandRows) {
      const cairo_rectangle_int_t rows{all.x, top, all.width, kBandRows};
      cairo_region_t* band = cairo_region_copy(region);
      cairo_region_intersect_rectangle(band, &rows);
      DrawBand(cr, band, below, clear);
      cairo_region_destroy(band);
    }
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
      LogError(std::string("drawing the frame failed: ") + cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    cairo_surface_flush(target);
  }
  cairo_region_destroy(region);
  m_texts.EndFrame();
  return m_drawn;
}

void CairoPainter::DrawBand(cairo_t* cr, const cairo_region_t* band, size_t below, bool clear) {
  const int count = cairo_region_num_rectangles(band);
  if (count == 0) return;
  m_band.clear();
  cairo_save(cr);
  for (int i = 0; i < count; ++i) {
    cairo_rectangle_int_t c;
    cairo_region_get_rectangle(band, i, &c);
    m_band.push_back({c.x, c.y, c.x + c.width, c.y + c.height});
    cairo_rectangle(cr, c.x, c.y, c.width, c.height);
  }
  cairo_clip(cr);
  m_drawing = &m_band;
  if (below > 0) {
    cairo_set_source_surface(cr, m_underlay, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  } else if (clear) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
  }
  auto inBand = [&](const Prepared& p) {
    const cairo_rectangle_int_t b{p.bounds.x0, p.bounds.y0, p.bounds.x1 - p.bounds.x0, p.bounds.y1 - p.bounds.y0};
    return !p.bounds.Empty() && cairo_region_contains_rectangle(band, &b) != CAIRO_REGION_OVERLAP_OUT;
  };
  for (size_t i = below; i < m_prepared.size(); ++i) {
    const Prepared& p = m_prepared[i];
    if (!inBand(p)) continue;
    // A light of two turning layers: their pixels worked out and written once, not twice.
    if (i + 1 < m_prepared.size() && inBand(m_prepared[i + 1]) && DrawLightLayers(cr, p, m_prepared[i + 1])) {
      ++i;
      continue;
    }
    DrawItemOn(cr, p);
  }
  cairo_restore(cr);
  m_drawing = &m_drawn;
}

bool CairoPainter::CoveredByFirst(const cairo_region_t* region) const {
  if (m_prepared.empty() || m_prepared[0].opaque.Empty()) return false;
  cairo_rectangle_int_t e;
  cairo_region_get_extents(region, &e);
  const PixelRect& o = m_prepared[0].opaque;
  return o.x0 <= e.x && o.y0 <= e.y && o.x1 >= e.x + e.width && o.y1 >= e.y + e.height;
}

// DAMAGE: each item's look and bounds, what opaque rects hide

Vec2 CairoPainter::ToScreen(const DrawItem& item, Vec3 local) const {
  const Vec3 w = item.world.Apply(local);
  return {m_width / 2 + w.x * item.pixelsPerUnit, m_height / 2 - w.y * item.pixelsPerUnit};
}

PixelRect CairoPainter::ScreenBounds(float x0, float y0, float x1, float y1, const DrawItem* item) const {
  // Fails for an inverted box, which is what Prepare passes when nothing was added to it, and for
  // NaN.
  if (!(x0 <= x1) || !(y0 <= y1)) return {};
  // One pixel more on each side for the smooth edges.
  auto whole = [](float v, bool up) {
    // Rounds outwards: 10.2 to 20.5 becomes 9 to 22. The clamp comes before the cast because
    // converting a float beyond int's range is undefined.
    const float r = up ? std::ceil(v) + 1 : std::floor(v) - 1;
    return static_cast<int>(std::clamp(r, -kGuard, kGuard));
  };
  PixelRect r{whole(x0, false), whole(y0, false), whole(x1, true), whole(y1, true)};
  r = Intersection(r, {0, 0, static_cast<int>(m_width), static_cast<int>(m_height)});
  // The 1 added or taken off cancels the extra pixel of whole(), leaving the clip rounded outwards
  // to whole pixels, the same box DrawItemOn clips to.
  if (item && item->clipped)
    r = Intersection(r, {whole(item->clip.x0 + 1, false), whole(item->clip.y0 + 1, false),
                         whole(item->clip.x1 - 1, true), whole(item->clip.y1 - 1, true)});
  // An inverted intersection becomes the default rect, so that empty bounds look alike from frame
  // to frame.
  return r.Empty() ? PixelRect{} : r;
}

CairoPainter::Prepared CairoPainter::Prepare(Engine& world, const DrawItem& item) {
  Prepared p{&item, Kind::Other, {}, 0, nullptr, {}};
  Hasher h;
  h.Bytes(item.world.m, sizeof item.world.m);
  h.Add(item.alpha);
  h.Add(item.pixelsPerUnit);
  h.Add(item.clipped);
  if (item.clipped) h.Add(std::array<float, 4>{item.clip.x0, item.clip.y0, item.clip.x1, item.clip.y1});
  const RectF r = item.object->Rect();
  h.Add(std::array<float, 4>{r.x, r.y, r.width, r.height});
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  auto grow = [&](Vec2 q, float margin) {
    x0 = std::min(x0, q.x - margin), y0 = std::min(y0, q.y - margin);
    x1 = std::max(x1, q.x + margin), y1 = std::max(y1, q.y + margin);
  };
  auto rectCorners = [&](float margin) {
    for (Vec2 c :
         {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}})
      grow(ToScreen(item, {c.x, c.y, 0}), margin);
  };
  const ComponentRole role = item.drawable->Role();
  if (role == ComponentRole::Image) {
    const auto* image = static_cast<const Image*>(item.drawable);
    p.kind = Kind::Image;
    h.Add(image->GetColor());
    h.Add(std::string_view(image->Sprite()));
    h.Add(image->GetFillMethod());
    h.Add(image->FillOriginIndex());
    h.Add(image->FillClockwise());
    h.Add(image->FillAmount());
    rectCorners(2);  // the placeholder's outline reaches past the rect
    // A plain opaque unturned rect hides what lies beneath its whole pixels.
    const bool plain = image->Sprite().empty() && image->GetColor().a >= 1 && item.alpha >= 1 && !item.clipped &&
                       (image->GetFillMethod() == FillMethod::None || image->FillAmount() >= 1) &&
                       item.world.m[0][1] == 0 && item.world.m[1][0] == 0;
    if (plain) {
      const Vec2 a = ToScreen(item, {r.x, r.y, 0}), b = ToScreen(item, {r.x + r.width, r.y + r.height, 0});
      auto inside = [](float v, bool up) {
        return static_cast<int>(std::clamp(up ? std::floor(v) : std::ceil(v), -kGuard, kGuard));
      };
      p.opaque = Intersection({inside(std::min(a.x, b.x), false), inside(std::min(a.y, b.y), false),
                               inside(std::max(a.x, b.x), true), inside(std::max(a.y, b.y), true)},
                              {0, 0, static_cast<int>(m_width), static_cast<int>(m_height)});
      if (p.opaque.Empty()) p.opaque = {};
    }
    Vec2 centre;
    float radius;
    if (InkCircle(item, *image, centre, radius)) {
      x0 = std::max(x0, centre.x - radius), y0 = std::max(y0, centre.y - radius);
      x1 = std::min(x1, centre.x + radius), y1 = std::min(y1, centre.y + radius);
    }
  } else if (role == ComponentRole::Text) {
    const auto* text = static_cast<const Text*>(item.drawable);
    p.kind = Kind::Text;
    if (!text->Runs().empty()) {
      const float step = item.pixelsPerUnit * ScaleStep(item.world);
      p.text = &m_texts.ForText(text->Id().serial, *text, step, r.width * step, r.height * step);
      h.Add(p.text->look);
      h.Add(text->GetColor().a);
      if (p.text->surface) {
        const TextImages::Image& t = *p.text;
        for (Vec2 c :
             {Vec2{t.x, t.y}, Vec2{t.x + t.width, t.y}, Vec2{t.x, t.y + t.height}, Vec2{t.x + t.width, t.y + t.height}})
          grow(ToScreen(item, {r.x + c.x / step, r.y + r.height - c.y / step, 0}), 1);
      }
    }
  } else if (role == ComponentRole::Line) {
    const auto* line = static_cast<const LineRenderer*>(item.drawable);
    p.kind = Kind::Line;
    h.Add(line->Positions().size());
    h.Bytes(line->Positions().data(), line->Positions().size() * sizeof(Vec3));
    h.Add(line->StartWidth());
    h.Add(line->EndWidth());
    h.Add(line->CornerVertices());
    h.Add(line->CapVertices());
    h.Add(line->GetColor());
    const float margin = std::max(line->StartWidth(), line->EndWidth()) * item.pixelsPerUnit / 2;
    for (Vec3 q : line->Positions())
      grow({m_width / 2 + q.x * item.pixelsPerUnit, m_height / 2 - q.y * item.pixelsPerUnit}, margin);
  } else if (role == ComponentRole::Particles) {
    const auto* particles = static_cast<const ParticleSystem*>(item.drawable);
    p.kind = Kind::Particles;
    const bool playing = particles->IsPlaying() && particles->Duration() > 0;
    h.Add(playing);
    if (playing) {
      m_clockDriven = true;
      h.Add(world.Clock().Time());
      h.Add(particles->GetColor());
      // Sparkles fly at most 150 units out and are at most 18 units across.
      grow(ToScreen(item, {0, 0, 0}), 170 * item.pixelsPerUnit * MatrixScale(item.world));
    }
  } else if (role == ComponentRole::Box) {
    const auto* box = static_cast<const TurningBox*>(item.drawable);
    p.kind = Kind::Box;
    h.Add(box->Revision());
    const TurningBox::Projection proj = box->Project(item.world);
    const float ppu = item.pixelsPerUnit;
    const float margin = std::max(box->MarkedEdgeWidth() / 2, box->VertexMarkRadius()) * ppu;
    for (Vec2 v : proj.vertices) grow({m_width / 2 + v.x * ppu, m_height / 2 - v.y * ppu}, margin);
    // Labels are centred on their faces; a long one may stand out of a small box.
    for (const TurningBox::ProjectedFace& f : proj.faces) {
      const TurningBox::FaceLabel& label = box->Label(f.face);
      if (label.text.empty() || f.facing < 0.3f) continue;
      const TextImages::Image& t =
          m_texts.ForLabel(label.text, label.color, static_cast<int>(std::lround(label.fontSize * ppu)));
      const Vec2 c{m_width / 2 + f.centre.x * ppu, m_height / 2 - f.centre.y * ppu};
      grow({c.x + t.x, c.y + t.y}, 1);
      grow({c.x + t.x + t.width, c.y + t.y + t.height}, 1);
    }
  }
  p.look = h.Value();
  p.bounds = ScreenBounds(x0, y0, x1, y1, &item);
  return p;
}

bool CairoPainter::InkCircle(const DrawItem& item, const Image& image, Vec2& centre, float& radius) {
  const bool turned = std::fabs(item.world.m[0][1]) > 1e-4f || std::fabs(item.world.m[1][0]) > 1e-4f;
  if (!turned || image.Sprite().empty()) return false;
  const RectF r = item.object->Rect();
  const float k = item.pixelsPerUnit * ScaleStep(item.world);
  const int pw = PictureCache::Side(static_cast<int>(std::lround(std::min(r.width * k, 4096.0f))));
  const int ph = PictureCache::Side(static_cast<int>(std::lround(std::min(r.height * k, 4096.0f))));
  // A burst's ink stays within its fade's disc: known without making its picture.
  float reach = std::max(pw, ph) / 2.0f + 1;
  if (!Pictures().FindBurst(image.Sprite())) {
    PictureCache::Entry* picture = m_pictures.Get(image.Sprite(), pw, ph, k);
    if (!picture) return false;
    reach = PictureCache::Reach(*picture);
  }
  const Vec2 o = ToScreen(item, {r.x, r.y, 0});
  const Vec2 du = ToScreen(item, {r.x + r.width, r.y, 0}) - o, dv = ToScreen(item, {r.x, r.y + r.height, 0}) - o;
  const float su = std::hypot(du.x, du.y) / pw, sv = std::hypot(dv.x, dv.y) / ph;
  centre = o + du * 0.5f + dv * 0.5f;
  radius = reach * std::max(su, sv) + 1;
  // Worth it only where the ink stays well inside the picture's corners.
  const float corner = std::hypot(du.x + dv.x, du.y + dv.y) / 2;
  return std::isfinite(radius) && Finite(centre) && radius < corner * 0.95f;
}

void CairoPainter::SubtractOccluded(cairo_region_t* region, const std::vector<Damage>& changed) const {
  // Only among the same items in the same order: a rect moved above another changes its inside.
  if (cairo_region_is_empty(region) || !m_damage.SameOrder()) return;
  // An item that changed cannot shield its area, because its own pixels have to be painted again.
  std::vector<bool> damaged(m_prepared.size(), false);
  for (const Damage& d : changed)
    if (d.item < damaged.size()) damaged[d.item] = true;
  for (size_t k = 0; k < m_prepared.size(); ++k) {
    const Prepared& p = m_prepared[k];
    if (damaged[k] || p.opaque.Empty()) continue;
    // Its inside shows only it and what lies above it: unchanged but where something above
    // changed (a shaking star on a dialog's panel keeps the panel's turning lights undrawn).
    const cairo_rectangle_int_t c{p.opaque.x0, p.opaque.y0, p.opaque.x1 - p.opaque.x0, p.opaque.y1 - p.opaque.y0};
    cairo_region_t* still = nullptr;
    for (const Damage& d : changed) {
      // A change below item k is hidden inside k's opaque rect. A removed item may have lain above
      // it, so it counts as if it did.
      if (d.item <= k && d.item != Damage::kRemoved) continue;
      // Take a 400 x 300 panel with lights turning beneath and a star of 20 x 20 changing above:
      // the whole panel leaves the region except that square.
      const PixelRect above = Intersection(d.rect, p.opaque);
      if (above.Empty()) continue;
      if (!still) still = cairo_region_create_rectangle(&c);
      const cairo_rectangle_int_t a{above.x0, above.y0, above.x1 - above.x0, above.y1 - above.y0};
      cairo_region_subtract_rectangle(still, &a);
    }
    // With no change above, the opaque rect is taken out as it is, without building a second
    // region.
    if (still) {
      cairo_region_subtract(region, still);
      cairo_region_destroy(still);
    } else {
      cairo_region_subtract_rectangle(region, &c);
    }
  }
}

// THE UNDERLAY: the still items under an animation, drawn once

size_t CairoPainter::UnderlayFor(const std::vector<Damage>& changed, bool whole, const cairo_region_t* region, int w,
                                 int h) {
  // The first item that changed; before it, this frame draws what the last one did.
  size_t first = whole || !m_damage.SameOrder() ? 0 : m_prepared.size();
  for (const Damage& d : changed) first = std::min(first, d.item == Damage::kRemoved ? 0 : d.item);
  cairo_rectangle_int_t e;
  cairo_region_get_extents(region, &e);
  const PixelRect extents{e.x, e.y, e.x + e.width, e.y + e.height};
  if (first == m_steadyFirst) {
    ++m_steadyFrames;
    m_steadyArea = Union(m_steadyArea, extents);
  } else {
    m_steadyFirst = first;
    m_steadyFrames = 1;
    m_steadyArea = extents;
    m_underlayOutgrown = false;
  }
  const bool within = Intersection(extents, m_underlayArea) == extents;
  if (m_underlayItems > 0 && (m_underlayItems > first || !within)) {
    // An animation that left the underlay's area has it made again over the whole screen.
    m_underlayOutgrown = m_underlayOutgrown || !within;
    DropUnderlay();
  }
  if (m_underlayItems > 0 || first < kUnderlayMinItems || m_steadyFrames < kUnderlaySteadyFrames)
    return m_underlayItems;
  // An animation over the same still items for a few frames: draw those once, over where it has
  // drawn so far.
  const PixelRect area = m_underlayOutgrown ? PixelRect{0, 0, w, h} : m_steadyArea;
  m_underlay = cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.x1 - area.x0, area.y1 - area.y0);
  if (cairo_surface_status(m_underlay) != CAIRO_STATUS_SUCCESS) {
    DropUnderlay();
    return 0;
  }
  cairo_surface_set_device_offset(m_underlay, -area.x0, -area.y0);
  const std::vector<PixelRect> drawing{area};
  const std::vector<PixelRect>* before = m_drawing;
  m_drawing = &drawing;
  cairo_t* cr = cairo_create(m_underlay);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  for (size_t i = 0; i < first; ++i)
    if (!m_prepared[i].bounds.Empty()) DrawItemOn(cr, m_prepared[i]);
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_flush(m_underlay);
  m_drawing = before;
  if (!drawn) {
    DropUnderlay();
    return 0;
  }
  m_underlayItems = first;
  m_underlayArea = area;
  return m_underlayItems;
}

void CairoPainter::DropUnderlay() {
  if (m_underlay) cairo_surface_destroy(m_underlay);
  m_underlay = nullptr;
  m_underlayItems = 0;
  m_underlayArea = {};
}

// ITEMS: images (a burst through burst_painter.h), placeholders, texts, lines, sparkles, boxes

void CairoPainter::DrawItemOn(cairo_t* cr, const Prepared& p) {
  cairo_save(cr);
  if (p.item && p.item->clipped) {
    const ScreenRect& c = p.item->clip;
    const double x0 = std::floor(std::clamp(c.x0, -kGuard, kGuard)), y0 = std::floor(std::clamp(c.y0, -kGuard, kGuard));
    const double x1 = std::ceil(std::clamp(c.x1, -kGuard, kGuard)), y1 = std::ceil(std::clamp(c.y1, -kGuard, kGuard));
    cairo_rectangle(cr, x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
    cairo_clip(cr);
  }
  switch (p.kind) {
    case Kind::Image: DrawImage(cr, *p.item, static_cast<const Image&>(*p.item->drawable)); break;
    case Kind::Text:
      if (p.text && p.text->surface)
        DrawText(cr, *p.item, *p.text, static_cast<const Text&>(*p.item->drawable).GetColor().a * p.item->alpha);
      break;
    case Kind::Line: DrawLine(cr, *p.item, static_cast<const LineRenderer&>(*p.item->drawable)); break;
    case Kind::Particles: DrawParticles(cr, *p.item, static_cast<const ParticleSystem&>(*p.item->drawable)); break;
    case Kind::Box: DrawBox(cr, *p.item, static_cast<const TurningBox&>(*p.item->drawable)); break;
    case Kind::Banner: DrawBanner(cr); break;
    case Kind::Interstitial: DrawInterstitial(cr); break;
    case Kind::Other: break;
  }
  cairo_restore(cr);
}

bool CairoPainter::DrawLightLayers(cairo_t* cr, const Prepared& under, const Prepared& over) {
  if (under.kind != Kind::Image || over.kind != Kind::Image) return false;
  const auto& lower = static_cast<const Image&>(*under.item->drawable);
  const auto& upper = static_cast<const Image&>(*over.item->drawable);
  BurstPainter::Plan a, b;
  return lower.Sprite() == upper.Sprite() && BurstPlan(cr, *under.item, lower, a) &&
         BurstPlan(cr, *over.item, upper, b) && BurstPainter::Layerable(a, b) &&
         m_bursts.Draw(cairo_get_target(cr), {a, b}, *m_drawing);
}

bool CairoPainter::BurstPlan(cairo_t* cr, const DrawItem& item, const Image& image, BurstPainter::Plan& plan) const {
  const Color colour = WithAlpha(image.GetColor(), item.alpha);
  const RectF r = item.object->Rect();
  const bool whole = image.GetFillMethod() == FillMethod::None || image.FillAmount() >= 1;
  if (colour.a <= 0 || !(r.width > 0) || !(r.height > 0) || !whole || item.clipped) return false;
  const RayBurst* burst = Pictures().FindBurst(image.Sprite());
  if (!burst) return false;
  // The rect's sides on the screen; its centre mapped on its own, the same for every turn of it.
  const Vec2 o = ToScreen(item, {r.x, r.y, 0});
  const Vec2 du = ToScreen(item, {r.x + r.width, r.y, 0}) - o, dv = ToScreen(item, {r.x, r.y + r.height, 0}) - o;
  const Vec2 centre = ToScreen(item, {r.x + r.width / 2, r.y + r.height / 2, 0});
  double cx0, cy0, cx1, cy1;
  cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
  const PixelRect clip{static_cast<int>(std::floor(cx0)), static_cast<int>(std::floor(cy0)),
                       static_cast<int>(std::ceil(cx1)), static_cast<int>(std::ceil(cy1))};
  return BurstPainter::PlanFor(*burst, centre, du, dv, colour, clip, plan);
}

void CairoPainter::DrawImage(cairo_t* cr, const DrawItem& item, const Image& image) {
  const Color colour = WithAlpha(image.GetColor(), item.alpha);
  const RectF r = item.object->Rect();
  if (colour.a <= 0 || !(r.width > 0) || !(r.height > 0)) return;
  const std::vector<Vec2> fan =
      FillFan(image.GetFillMethod(), image.FillOriginIndex(), image.FillClockwise(), image.FillAmount());
  if (fan.size() < 3) return;
  // The rect's unit square (u right, v up) on the screen.
  const Vec2 o = ToScreen(item, {r.x, r.y, 0});
  const Vec2 du = ToScreen(item, {r.x + r.width, r.y, 0}) - o, dv = ToScreen(item, {r.x, r.y + r.height, 0}) - o;
  std::vector<Vec2> outline;
  outline.reserve(fan.size());
  for (Vec2 uv : fan) outline.push_back(o + du * uv.x + dv * uv.y);
  if (image.Sprite().empty()) {
    if (!WithinGuard(outline)) outline = ClipPolygon(std::move(outline), -16, -16, m_width + 16, m_height + 16);
    if (!WithinGuard(outline)) return;
    PolygonPath(cr, outline);
    SetColour(cr, colour);
    cairo_fill(cr);
    return;
  }
  const float k = item.pixelsPerUnit * ScaleStep(item.world);
  const int pw = PictureCache::Side(static_cast<int>(std::lround(std::min(r.width * k, 4096.0f))));
  const int ph = PictureCache::Side(static_cast<int>(std::lround(std::min(r.height * k, 4096.0f))));
  const bool whole = image.GetFillMethod() == FillMethod::None || image.FillAmount() >= 1;
  // Picture pixels (y down from the top) to the screen: pixel (0, 0) is the rect's top left.
  const Vec2 ux = du * (1.0f / pw), uy = dv * (-1.0f / ph);
  // A burst is drawn from its description, turned or not, at any size: its picture is never made.
  if (BurstPainter::Plan plan;
      BurstPlan(cr, item, image, plan) && m_bursts.Draw(cairo_get_target(cr), plan, *m_drawing))
    return;
  PictureCache::Entry* picture = m_pictures.Get(image.Sprite(), pw, ph, k);
  if (!picture) {
    if (m_missingLogged.insert(image.Sprite()).second)
      LogError("no picture " + image.Sprite() + " (on " + item.object->Path() + "): drawn as a placeholder box");
    DrawPlaceholder(cr, item);
    return;
  }
  cairo_matrix_t m;
  if (!ImageMatrix(o + dv, ux, uy, m)) return;
  const bool turned = std::fabs(m.xy) > 1e-3 || std::fabs(m.yx) > 1e-3;
  if (!whole) {
    if (!WithinGuard(outline)) return;
    PolygonPath(cr, outline);
    cairo_clip(cr);
  }
  cairo_set_matrix(cr, &m);
  // A large turned picture is sampled from its nearest pixels: smooth sampling of a turned image
  // would cost most of a frame's budget.
  const cairo_filter_t filter =
      turned && static_cast<float>(pw) * ph > kLargeTurned ? CAIRO_FILTER_FAST : CAIRO_FILTER_BILINEAR;
  if (picture->mask) {
    SetColour(cr, colour);
    cairo_pattern_t* mask = cairo_pattern_create_for_surface(picture->surface);
    cairo_pattern_set_filter(mask, filter);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
  } else {
    cairo_set_source_surface(cr, m_pictures.Tinted(*picture, colour), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_paint_with_alpha(cr, std::clamp(colour.a, 0.0f, 1.0f));
  }
  cairo_identity_matrix(cr);
}

void CairoPainter::DrawPlaceholder(cairo_t* cr, const DrawItem& item) {
  const RectF r = item.object->Rect();
  const Vec2 a = ToScreen(item, {r.x, r.y, 0}), b = ToScreen(item, {r.x + r.width, r.y, 0});
  const Vec2 c = ToScreen(item, {r.x + r.width, r.y + r.height, 0}), d = ToScreen(item, {r.x, r.y + r.height, 0});
  if (!WithinGuard({a, b, c, d})) return;
  PolygonPath(cr, {a, b, c, d});
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_move_to(cr, b.x, b.y);
  cairo_line_to(cr, d.x, d.y);
  // Half of this width stands 1.5 pixels outside the rect, within the margin of 2 that Prepare
  // allows. The bevel join keeps sharp corners from reaching farther.
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  SetColour(cr, {1, 0, 1, item.alpha});
  cairo_stroke(cr);
}

void CairoPainter::DrawText(cairo_t* cr, const DrawItem& item, const TextImages::Image& image, float alpha) {
  if (alpha <= 0) return;
  const RectF r = item.object->Rect();
  // Must equal the step in Prepare, because the image was rasterised at that scale.
  const float step = item.pixelsPerUnit * ScaleStep(item.world);
  // Text pixels (y down from the rect's top left) to the screen.
  auto at = [&](float x, float y) { return ToScreen(item, {r.x + x / step, r.y + r.height - y / step, 0}); };
  const Vec2 o = at(image.x, image.y);
  cairo_matrix_t m;
  // Differences between neighbouring text pixels give the axes, so the object's turn, scale and
  // mirroring come along through ToScreen.
  if (!ImageMatrix(o, at(image.x + 1, image.y) - o, at(image.x, image.y + 1) - o, m)) return;
  cairo_set_matrix(cr, &m);
  cairo_set_source_surface(cr, image.surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  // The image already carries the text's colour, so only the opacity is applied here.
  cairo_paint_with_alpha(cr, std::clamp(alpha, 0.0f, 1.0f));
  cairo_identity_matrix(cr);
}

void CairoPainter::DrawLabel(cairo_t* cr, std::string_view text, Color colour, int pixelSize, Vec2 centre) {
  if (colour.a <= 0 || !Finite(centre) || std::fabs(centre.x) > kGuard || std::fabs(centre.y) > kGuard) return;
  const TextImages::Image& image = m_texts.ForLabel(text, colour, pixelSize);
  if (!image.surface) return;
  // image.x and image.y are offsets from the centre. Rounding the sum puts the label on whole
  // pixels and keeps it sharp.
  cairo_set_source_surface(cr, image.surface, std::round(centre.x + image.x), std::round(centre.y + image.y));
  cairo_paint_with_alpha(cr, std::clamp(colour.a, 0.0f, 1.0f));
}

void CairoPainter::DrawLine(cairo_t* cr, const DrawItem& item, const LineRenderer& line) {
  const Color colour = WithAlpha(line.GetColor(), item.alpha);
  if (line.Positions().empty() || colour.a <= 0) return;
  std::vector<Vec2> points;
  points.reserve(line.Positions().size());
  for (Vec3 p : line.Positions()) {
    const Vec2 s{m_width / 2 + p.x * item.pixelsPerUnit, m_height / 2 - p.y * item.pixelsPerUnit};
    if (points.empty() || std::fabs(s.x - points.back().x) + std::fabs(s.y - points.back().y) > 1e-3f)
      points.push_back(s);
  }
  if (!WithinGuard(points)) return;
  const bool roundJoins = line.CornerVertices() > 0, roundCaps = line.CapVertices() > 0;
  const float startWidth = line.StartWidth() * item.pixelsPerUnit, endWidth = line.EndWidth() * item.pixelsPerUnit;
  cairo_set_line_join(cr, roundJoins ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_BEVEL);
  cairo_set_line_cap(cr, roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  if (points.size() == 1) {
    if (!roundCaps) return;
    cairo_arc(cr, points[0].x, points[0].y, startWidth / 2, 0, 2 * kPi);
    SetColour(cr, colour);
    cairo_fill(cr);
    return;
  }
  if (startWidth == endWidth) {
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_set_line_width(cr, std::max(startWidth, 0.0f));
    SetColour(cr, colour);
    cairo_stroke(cr);
    return;
  }
  // A tapering line: each piece at the width its middle has along the line, as one layer so that
  // a see-through line does not darken where its pieces meet.
  std::vector<float> along(points.size(), 0);
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 d = points[i] - points[i - 1];
    along[i] = along[i - 1] + std::sqrt(d.x * d.x + d.y * d.y);
  }
  cairo_push_group(cr);
  cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
  for (size_t i = 1; i < points.size(); ++i) {
    const float t = (along[i - 1] + along[i]) / 2 / along.back();
    cairo_set_line_cap(cr, roundJoins || roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, points[i - 1].x, points[i - 1].y);
    cairo_line_to(cr, points[i].x, points[i].y);
    cairo_set_line_width(cr, std::max(Lerp(startWidth, endWidth, t), 0.0f));
    cairo_stroke(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, std::clamp(colour.a, 0.0f, 1.0f));
}

void CairoPainter::DrawParticles(cairo_t* cr, const DrawItem& item, const ParticleSystem& particles) {
  if (!particles.IsPlaying() || particles.Duration() <= 0) return;
  const double age = m_world->Clock().Time() - particles.PlayedAt();
  const float p = std::clamp(static_cast<float>(age / particles.Duration()), 0.0f, 1.0f);
  const Color colour = WithAlpha(particles.GetColor(), item.alpha * (1 - p));
  const Vec2 origin = ToScreen(item, {0, 0, 0});
  const float unit = item.pixelsPerUnit * MatrixScale(item.world);
  if (colour.a <= 0 || !WithinGuard({origin}) || unit > kGuard / 200) return;
  // The same burst for the same play time: the pattern turns with it, nothing random is drawn.
  const float seed = Fraction(static_cast<float>(particles.PlayedAt()) * 0.7548777f) * 2 * kPi;
  constexpr int kSparkles = 14;
  for (int i = 0; i < kSparkles; ++i) {
    const float spread = Fraction(i * 0.618034f + seed);
    const float angle = seed + i * 2.39996f;
    const float distance = (60 + 90 * spread) * (1 - (1 - p) * (1 - p)) * unit;
    const Vec2 at{origin.x + std::cos(angle) * distance, origin.y - std::sin(angle) * distance};
    const float size = (10 + 8 * spread) * (1 - 0.5f * p) * unit;
    const float turn = angle + p * 2;
    // A four-pointed star: tips at `size`, notches at a third of it.
    for (int k = 0; k < 8; ++k) {
      const float a = turn + k * kPi / 4, radius = k % 2 == 0 ? size : size * 0.35f;
      const Vec2 q{at.x + std::cos(a) * radius, at.y + std::sin(a) * radius};
      if (k == 0)
        cairo_move_to(cr, q.x, q.y);
      else
        cairo_line_to(cr, q.x, q.y);
    }
    cairo_close_path(cr);
  }
  SetColour(cr, colour);
  cairo_fill(cr);
}

void CairoPainter::DrawBox(cairo_t* cr, const DrawItem& item, const TurningBox& box) {
  const TurningBox::Projection proj = box.Project(item.world);
  const float ppu = item.pixelsPerUnit;
  auto screen = [&](Vec2 w) { return Vec2{m_width / 2 + w.x * ppu, m_height / 2 - w.y * ppu}; };
  std::vector<Vec2> all;
  for (Vec2 v : proj.vertices) all.push_back(screen(v));
  if (!WithinGuard(all)) return;
  for (const TurningBox::ProjectedFace& f : proj.faces) {
    Color c = box.FaceColor(f.face);
    // A face seen straight on keeps its colour, and one with facing 0.3 gets 0.72 + 0.084 = 0.804
    // of it.
    const float shade = 0.72f + 0.28f * f.facing;  // faces turned away look a little darker
    c = {c.r * shade, c.g * shade, c.b * shade, c.a * item.alpha};
    PolygonPath(cr, {screen(f.corners[0]), screen(f.corners[1]), screen(f.corners[2]), screen(f.corners[3])});
    SetColour(cr, c);
    cairo_fill(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Plain edges first, marked ones second, so that a marked edge is not covered by a plain one
  // where they meet.
  for (int pass = 0; pass < 2; ++pass) {
    for (int e = 0; e < TurningBox::kEdges; ++e) {
      const bool marked = box.EdgeMark(e).a > 0;
      if (!proj.edgeVisible[e] || marked != (pass == 1)) continue;
      const auto [v0, v1] = TurningBox::EdgeVertices(e);
      const Vec2 a = screen(proj.vertices[v0]), b = screen(proj.vertices[v1]);
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, b.x, b.y);
      cairo_set_line_width(cr, (marked ? box.MarkedEdgeWidth() : box.EdgeWidth()) * ppu);
      SetColour(cr, WithAlpha(marked ? box.EdgeMark(e) : box.EdgeColor(), item.alpha));
      cairo_stroke(cr);
    }
  }
  for (int v = 0; v < TurningBox::kVertices; ++v) {
    if (!proj.vertexVisible[v] || box.VertexMark(v).a <= 0) continue;
    const Vec2 c = screen(proj.vertices[v]);
    // cairo_arc draws a line from the current point if there is one, so the path has to start
    // empty.
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, std::max(box.VertexMarkRadius() * ppu, 0.0f), 0, 2 * kPi);
    SetColour(cr, WithAlpha(box.VertexMark(v), item.alpha));
    cairo_fill(cr);
  }
  // Labels come last, over faces, edges and marks.
  for (const TurningBox::ProjectedFace& f : proj.faces) {
    const TurningBox::FaceLabel& label = box.Label(f.face);
    if (label.text.empty() || f.facing < 0.3f) continue;
    DrawLabel(cr, label.text, WithAlpha(label.color, item.alpha), static_cast<int>(std::lround(label.fontSize * ppu)),
              screen(f.centre));
  }
}

// ADVERTS: the stand-in banner and interstitial

void CairoPainter::DrawBanner(cairo_t* cr) {
  const auto banner = m_world->Ads().VisibleBanner();
  if (!banner) return;
  // The same call as in Draw, so the strip fills the bounds recorded for it.
  const ScreenRect r = BannerRect(*banner, static_cast<int>(m_width), static_cast<int>(m_height));
  cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
  SetColour(cr, Color::Bytes(236, 236, 236));
  cairo_fill(cr);
  cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, 2);
  SetColour(cr, Color::Bytes(190, 190, 190));
  cairo_fill(cr);
  // The lettering is 40 percent of the strip's height, 40 pixels for a strip of 100, but at least
  // 10.
  DrawLabel(cr, "広告", Color::Bytes(120, 120, 120), std::max(10, static_cast<int>((r.y1 - r.y0) * 0.4f)),
            {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2});
}

void CairoPainter::DrawInterstitial(cairo_t* cr) {
  const int w = static_cast<int>(m_width), h = static_cast<int>(m_height);
  const Color ground = Color::Bytes(40, 40, 52);
  SetColour(cr, ground);
  cairo_paint(cr);
  DrawLabel(cr, "広告", Color::Bytes(255, 255, 255), std::max(16, std::min(w, h) / 7), {m_width / 2, m_height / 2});
  // InstallAdvertInput tests taps against this same rect. The disc drawn is the circle inside it,
  // so the square's corners take taps too.
  const ScreenRect c = InterstitialCloseRect(w, h);
  const Vec2 centre{(c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2};
  const float side = c.x1 - c.x0;
  cairo_arc(cr, centre.x, centre.y, side / 2, 0, 2 * kPi);
  SetColour(cr, Color::Bytes(255, 255, 255));
  cairo_fill(cr);
  // For a side of 120 the cross reaches 26.4 each way and is 12 thick, about 43 from the centre to
  // its round ends, inside the disc's radius of 60.
  const float arm = side * 0.22f;
  cairo_move_to(cr, centre.x - arm, centre.y - arm);
  cairo_line_to(cr, centre.x + arm, centre.y + arm);
  cairo_move_to(cr, centre.x + arm, centre.y - arm);
  cairo_line_to(cr, centre.x - arm, centre.y + arm);
  cairo_set_line_width(cr, side / 10);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, ground);
  cairo_stroke(cr);
}

}  // namespace engine
