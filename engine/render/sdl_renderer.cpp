/*
 * Paints a frame in one pass over the draw list, then puts adverts on top. Draw picks a method by
 * the drawable's type; each works out screen positions and hands triangles to SDL, directly or
 * through FillTriangles. Text takes a longer path: DrawText keeps a laid-out entry per text,
 * LayOut fills it with glyph quads, and DrawGlyphQuads sends them one atlas page at a time. The
 * methods share scratch vectors that are overwritten by the next user, so their contents must be
 * drawn before another helper is called. They also count on the blend mode and screen size that
 * Draw sets first.
 */
#include "engine/render/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/log.h"
#include "engine/render/advert_layout.h"
#include "engine/render/fill_geometry.h"
#include "engine/render/line_geometry.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/text.h"
#include "engine/ui/turning_box.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

SDL_Color ToSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color WithAlpha(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

// The larger of the matrix's x and y scales.
float MatrixScale(const Affine& m) {
  // Each scale is the length of a matrix column, so rotation leaves it unchanged and a flip still
  // gives a positive number. The third row counts too, which keeps an object tilted out of the
  // screen plane from seeming smaller.
  const float sx = std::sqrt(m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0] + m.m[2][0] * m.m[2][0]);
  const float sy = std::sqrt(m.m[0][1] * m.m[0][1] + m.m[1][1] * m.m[1][1] + m.m[2][1] * m.m[2][1]);
  return std::max(sx, sy);
}

// The object's scale rounded up to a step of sqrt(2) (1 for anything from 0.71 to 1.03).
float ScaleStep(const Affine& m) {
  const float s = MatrixScale(m);
  if (s <= 0) return 1;
  // Works in half powers of two. A scale of 1.02 gives ceil(-0.003) = 0, so step 1; 1.1 gives
  // ceil(0.215) = 1, so step 1.41; 1.5 gives ceil(1.11) = 2, so step 2. The 0.06 lets a scale run
  // about 2 percent over a step before the next one is taken, at the price of a very slight
  // enlargement.
  const float step = std::pow(2.0f, std::ceil(2 * std::log2(s) - 0.06f) / 2);
  return std::clamp(step, 0.125f, 8.0f);
}

float Fraction(float v) { return v - std::floor(v); }

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Renderer* renderer, std::string& error) {
  std::unique_ptr<SdlFontSet> fonts = SdlFontSet::Open(error);
  if (!fonts) return nullptr;
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, std::move(fonts)));
}

// Members are initialised in the order the header declares them, not the order written here.
// m_fonts must stay declared before m_glyphs, which is given a reference to the font set.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<SdlFontSet> fonts)
    : m_renderer(renderer), m_fonts(std::move(fonts)), m_glyphs(renderer, *m_fonts), m_pictures(renderer) {}

void SdlRenderer::Draw(Engine& world) { Draw(world, BuildDrawList(world)); }

void SdlRenderer::Draw(Engine& world, const std::vector<DrawItem>& items) {
  ++m_frame;
  m_glyphs.BeginFrame();
  m_pictures.BeginFrame();
  m_width = static_cast<float>(world.App().ScreenWidth());
  m_height = static_cast<float>(world.App().ScreenHeight());
  // Resets SDL's clip and m_clipOn together, since SetClip skips calls on the strength of what it
  // remembers. If the two disagreed, an item could be drawn with a stale clip.
  SDL_RenderSetClipRect(m_renderer, nullptr);
  m_clipOn = false;
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_renderer);
  for (const DrawItem& item : items) {
    if (item.alpha <= 0) continue;
    SetClip(&item);
    if (const auto* image = dynamic_cast<const Image*>(item.drawable)) {
      DrawImage(item, *image);
    } else if (const auto* text = dynamic_cast<const Text*>(item.drawable)) {
      DrawText(item, *text);
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(item.drawable)) {
      DrawLine(item, *line);
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(item.drawable)) {
      DrawParticles(item, *particles);
    } else if (const auto* box = dynamic_cast<const TurningBox*>(item.drawable)) {
      DrawBox(item, *box);
    }
  }
  // Without this the adverts would be cut to the clip rect of the last item.
  SetClip(nullptr);
  DrawAdverts(world);
  // Layouts of texts not drawn for a while (their scene is gone) are dropped.
  if (m_frame % 120 == 0)
    std::erase_if(m_texts, [&](const auto& e) { return e.second.lastUsed + 120 < m_frame; });
}

void SdlRenderer::SetClip(const DrawItem* item) {
  if (!item || !item->clipped) {
    if (m_clipOn) SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clipOn = false;
    return;
  }
  // Rounds outwards so that partly covered pixels stay visible: a clip from 10.4 to 20.2 becomes x
  // 10 with width 11. The max with 0 keeps an inverted clip from giving a negative size.
  const int x0 = static_cast<int>(std::floor(item->clip.x0)), y0 = static_cast<int>(std::floor(item->clip.y0));
  const SDL_Rect r{x0, y0, std::max(0, static_cast<int>(std::ceil(item->clip.x1)) - x0),
                   std::max(0, static_cast<int>(std::ceil(item->clip.y1)) - y0)};
  // SDL_Rect is four ints with no padding, so comparing bytes compares values. Neighbours in the
  // list with the same clip then cost no extra SDL call.
  if (m_clipOn && std::memcmp(&r, &m_clip, sizeof r) == 0) return;
  m_clip = r;
  m_clipOn = true;
  SDL_RenderSetClipRect(m_renderer, &m_clip);
}

// World coordinates have their origin at the screen centre with y up, while SDL counts from the
// top left with y down. On an 800 by 600 screen at 2 pixels per unit, world (10, 20) lands on
// (420, 260). Depth is dropped.
Vec2 SdlRenderer::ToScreen(const DrawItem& item, Vec3 local) const {
  const Vec3 w = item.world.Apply(local);
  return {m_width / 2 + w.x * item.pixelsPerUnit, m_height / 2 - w.y * item.pixelsPerUnit};
}

// Untextured geometry uses the renderer's draw blend mode, so translucent colours depend on the
// mode set in Draw. The points are copied into m_vertices, which is why callers collect shapes in
// m_triangles instead.
void SdlRenderer::FillTriangles(const std::vector<Vec2>& triangles, Color colour) {
  if (triangles.empty() || colour.a <= 0) return;
  const SDL_Color c = ToSdl(colour);
  m_vertices.clear();
  for (Vec2 p : triangles) m_vertices.push_back({{p.x, p.y}, c, {0, 0}});
  SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr, 0);
}

void SdlRenderer::FillRect(const ScreenRect& r, Color colour) {
  const SDL_Color c = ToSdl(colour);
  SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
  const SDL_FRect f{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
  SDL_RenderFillRectF(m_renderer, &f);
}

void SdlRenderer::DrawImage(const DrawItem& item, const Image& image) {
  const Color colour = WithAlpha(image.GetColor(), item.alpha);
  if (colour.a <= 0) return;
  const RectF r = item.object->Rect();
  // The fan holds the corners of the visible part as fractions of the rect, with y up. Fewer than
  // three corners enclose no area, so nothing is drawn.
  const std::vector<Vec2> fan = FillFan(image.GetFillMethod(), image.FillOriginIndex(), image.FillClockwise(),
                                        image.FillAmount());
  if (fan.size() < 3 || r.width <= 0 || r.height <= 0) return;
  SDL_Texture* texture = nullptr;
  if (!image.Sprite().empty()) {
    // Pixels per local unit, with the object's scale taken in steps. A 100 by 50 rect at 2 pixels
    // per unit and scale 1 asks for a 200 by 100 texture; a small change of scale within the same
    // step asks for the same one again.
    const float k = item.pixelsPerUnit * ScaleStep(item.world);
    texture = m_pictures.Get(image.Sprite(), static_cast<int>(std::lround(r.width * k)),
                             static_cast<int>(std::lround(r.height * k)), k);
    if (!texture) {
      if (m_missingLogged.insert(image.Sprite()).second)
        LogError("no picture " + image.Sprite() + " (on " + item.object->Path() + "): drawn as a placeholder box");
      DrawPlaceholder(item);
      return;
    }
  }
  const SDL_Color c = ToSdl(colour);
  m_vertices.clear();
  m_indices.clear();
  auto vertex = [&](Vec2 uv) {
    const Vec2 p = ToScreen(item, {r.x + uv.x * r.width, r.y + uv.y * r.height, 0});
    // Texture rows run downwards while the fan's y runs upwards, hence 1 - uv.y. Without it
    // pictures would come out upside down.
    m_vertices.push_back({{p.x, p.y}, c, {uv.x, 1 - uv.y}});
  };
  // SDL draws a two-triangle quad that is a screen-aligned rectangle as a plain copy, ignoring how
  // its texture is turned; a picture turned by a quarter turn would come out unturned. Such a quad
  // gets a centre vertex, which SDL does not take for a rectangle.
  const bool turned = std::fabs(item.world.m[0][1]) > 1e-4f || std::fabs(item.world.m[1][0]) > 1e-4f;
  if (texture && turned && fan.size() == 4) {
    vertex({0.5f, 0.5f});
    for (Vec2 uv : fan) vertex(uv);
    // Vertex 0 is the centre and 1 to 4 are the corners. The modulo closes the ring: 0-1-2, 0-2-3,
    // 0-3-4, 0-4-1.
    for (int i = 1; i <= 4; ++i) m_indices.insert(m_indices.end(), {0, i, i % 4 + 1});
  } else {
    for (Vec2 uv : fan) vertex(uv);
    // A fan around its first point: five points give 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) m_indices.insert(m_indices.end(), {0, i, i + 1});
  }
  // An opaque plain colour needs no blending, which the software renderer pays for per pixel.
  const bool opaque = !texture && c.a == 255;
  if (opaque) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(m_renderer, texture, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                     static_cast<int>(m_indices.size()));
  // Blending must come back on, because the fills that follow rely on it and do not set it
  // themselves.
  if (opaque) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawPlaceholder(const DrawItem& item) {
  const RectF r = item.object->Rect();
  const Vec2 a = ToScreen(item, {r.x, r.y, 0}), b = ToScreen(item, {r.x + r.width, r.y, 0});
  const Vec2 c = ToScreen(item, {r.x + r.width, r.y + r.height, 0}), d = ToScreen(item, {r.x, r.y + r.height, 0});
  m_triangles.clear();
  // Repeating the first corner closes the outline. The corners are already on screen, so the box
  // turns with the object while its lines stay 3 pixels wide at any scale.
  AppendPolyline({a, b, c, d, a}, 3, 3, false, false, m_triangles);
  AppendPolyline({a, c}, 3, 3, false, false, m_triangles);
  AppendPolyline({b, d}, 3, 3, false, false, m_triangles);
  FillTriangles(m_triangles, {1, 0, 1, item.alpha});
}

void SdlRenderer::LayOut(TextEntry& entry, const std::vector<TextRun>& runs, float step, float width, float height,
                         bool wrap, int alignment, float lineSpacing) {
  // Width and height arrive already multiplied by step, so the layout and the quads made from it
  // are in text pixels. Position and rotation play no part, and a text that only moves keeps its
  // layout.
  const TextLayout layout = LayOutText(runs, step, width, height, wrap, static_cast<TextAlign>(alignment), lineSpacing,
                                       m_glyphs);
  entry.quads.clear();
  constexpr float kPage = SdlGlyphAtlas::kPageSize;
  for (const LaidGlyph& lg : layout.glyphs) {
    const SdlGlyphAtlas::Glyph& g = m_glyphs.Get(lg.code, lg.pixelSize);
    // A glyph with a negative page has no place in the atlas to copy from, so it gets no quad.
    if (g.page < 0) continue;
    const float x0 = lg.x + g.offsetX, y0 = lg.baseline + g.offsetY;
    entry.quads.push_back({g.page, x0, y0, x0 + g.source.w, y0 + g.source.h, g.source.x / kPage, g.source.y / kPage,
                           (g.source.x + g.source.w) / kPage, (g.source.y + g.source.h) / kPage, lg.run});
  }
  // DrawGlyphQuads ends a batch whenever the page changes. Sorting gives one batch per page, and
  // the stable sort keeps glyphs of one page in reading order.
  std::stable_sort(entry.quads.begin(), entry.quads.end(),
                   [](const GlyphQuad& a, const GlyphQuad& b) { return a.page < b.page; });
  entry.atlasGeneration = m_glyphs.Generation();
}

void SdlRenderer::DrawGlyphQuads(const std::vector<GlyphQuad>& quads, const std::vector<Color>& colours,
                                 const Mapping2D& map) {
  for (size_t i = 0; i < quads.size();) {
    const int page = quads[i].page;
    m_vertices.clear();
    m_indices.clear();
    // Takes the run of quads that share a page. The first one matches by definition, so i advances
    // on every outer round, even if all its glyphs are transparent and nothing is drawn.
    for (; i < quads.size() && quads[i].page == page; ++i) {
      const GlyphQuad& q = quads[i];
      // Each quad remembers which run it came from, so the caller must pass one colour per run.
      // This is what lets colours change without a new layout.
      const SDL_Color c = ToSdl(colours[q.run]);
      if (c.a == 0) continue;
      const Vec2 p0 = map(q.x0, q.y0), p1 = map(q.x1, q.y0), p2 = map(q.x1, q.y1), p3 = map(q.x0, q.y1);
      const int n = static_cast<int>(m_vertices.size());
      m_vertices.insert(m_vertices.end(), {{{p0.x, p0.y}, c, {q.u0, q.v0}}, {{p1.x, p1.y}, c, {q.u1, q.v0}},
                                           {{p2.x, p2.y}, c, {q.u1, q.v1}}, {{p3.x, p3.y}, c, {q.u0, q.v1}}});
      // Two triangles sharing a diagonal: the software renderer draws such a pair as one copy.
      m_indices.insert(m_indices.end(), {n, n + 1, n + 2, n, n + 2, n + 3});
    }
    if (!m_vertices.empty())
      SDL_RenderGeometry(m_renderer, m_glyphs.Page(page), m_vertices.data(), static_cast<int>(m_vertices.size()),
                         m_indices.data(), static_cast<int>(m_indices.size()));
  }
}

void SdlRenderer::DrawText(const DrawItem& item, const Text& text) {
  const std::vector<TextRun>& runs = text.Runs();
  if (runs.empty()) return;
  const RectF r = item.object->Rect();
  const float step = item.pixelsPerUnit * ScaleStep(item.world);
  const float width = r.width * step, height = r.height * step;
  const int alignment = static_cast<int>(text.Alignment());
  // The first lookup creates an empty entry. Its empty runColors marks it as not laid out yet,
  // which is a reliable sign because texts without runs have already returned.
  TextEntry& e = m_texts[text.Id().serial];
  const bool sameSettings = e.step == step && e.rectWidth == width && e.rectHeight == height && e.alignment == alignment &&
                            e.lineSpacing == text.LineSpacing() && e.wrap == text.Wrap() &&
                            e.atlasGeneration == m_glyphs.Generation() && !e.runColors.empty();
  // A new revision may mean new words or just new colours, so the shape decides. Going from "12"
  // to "13" changes it and lays the text out again; going from red to blue leaves it equal and
  // reuses the quads.
  if (!sameSettings || e.revision != text.Revision()) {
    std::vector<std::tuple<std::string, int, bool>> shape;
    shape.reserve(runs.size());
    for (const TextRun& run : runs) shape.emplace_back(run.text, run.size, run.lineBreakBefore);
    if (!sameSettings || shape != e.shape) {
      LayOut(e, runs, step, width, height, text.Wrap(), alignment, text.LineSpacing());
      e.shape = std::move(shape);
      e.step = step;
      e.rectWidth = width;
      e.rectHeight = height;
      e.alignment = alignment;
      e.lineSpacing = text.LineSpacing();
      e.wrap = text.Wrap();
    }
    const Color base = text.GetColor();
    e.runColors.clear();
    // A run in the text's own colour already carries its alpha, and multiplying again would fade
    // it twice. With a base alpha of 0.5 such a run stays at 0.5 instead of 0.25, while a
    // differently coloured run of alpha 1 drops to 0.5.
    for (const TextRun& run : runs) e.runColors.push_back(run.color == base ? run.color : WithAlpha(run.color, base.a));
    e.revision = text.Revision();
  }
  e.lastUsed = m_frame;
  // Text pixels to the rect's local units (y up from the bottom-left) to the screen.
  auto at = [&](float x, float y) { return ToScreen(item, {r.x + x / step, r.y + r.height - y / step, 0}); };
  // The mapping is affine, so where the origin and the two unit steps land describes it fully.
  // Glyph corners then need a few multiplications each, not a trip through the world matrix. With
  // step and pixels per unit equal and no rotation or scale, both steps are exactly one screen
  // pixel.
  const Vec2 o = at(0, 0), ux = at(1, 0), uy = at(0, 1);
  const Mapping2D map{ux.x - o.x, uy.x - o.x, o.x, ux.y - o.y, uy.y - o.y, o.y};
  std::vector<Color> colours = e.runColors;
  // The group's alpha goes onto a copy. Writing it into the entry would multiply it in again on
  // each frame.
  for (Color& c : colours) c.a *= item.alpha;
  DrawGlyphQuads(e.quads, colours, map);
}

// Lays the text out on every call and keeps nothing, unlike DrawText. The zero-sized,
// middle-centred rect puts the text around the origin, and the mapping then only shifts it to the
// centre point, so labels stay upright.
void SdlRenderer::DrawLabel(std::string_view text, Color colour, int pixelSize, Vec2 centre) {
  const std::vector<TextRun> runs{{std::string(text), colour, pixelSize, false}};
  TextEntry e;
  LayOut(e, runs, 1, 0, 0, false, static_cast<int>(TextAlign::MiddleCenter), 1);
  DrawGlyphQuads(e.quads, {colour}, Mapping2D{1, 0, centre.x, 0, 1, centre.y});
}

void SdlRenderer::DrawLine(const DrawItem& item, const LineRenderer& line) {
  const Color colour = WithAlpha(line.GetColor(), item.alpha);
  if (line.Positions().empty() || colour.a <= 0) return;
  std::vector<Vec2> points;
  points.reserve(line.Positions().size());
  // Positions are taken as world coordinates, so the item's matrix is left out here and only the
  // screen conversion is applied.
  for (Vec3 p : line.Positions())
    points.push_back({m_width / 2 + p.x * item.pixelsPerUnit, m_height / 2 - p.y * item.pixelsPerUnit});
  m_triangles.clear();
  AppendPolyline(points, line.StartWidth() * item.pixelsPerUnit, line.EndWidth() * item.pixelsPerUnit,
                 line.CornerVertices() > 0, line.CapVertices() > 0, m_triangles);
  FillTriangles(m_triangles, colour);
}

void SdlRenderer::DrawParticles(const DrawItem& item, const ParticleSystem& particles) {
  if (!particles.IsPlaying() || particles.Duration() <= 0) return;
  const double age = particles.World().Clock().Time() - particles.PlayedAt();
  // Progress through the play time, held at 1 afterwards. The alpha below falls with it, so a
  // burst that has run its course draws nothing even while it still counts as playing.
  const float p = std::clamp(static_cast<float>(age / particles.Duration()), 0.0f, 1.0f);
  const Color colour = WithAlpha(particles.GetColor(), item.alpha * (1 - p));
  const Vec2 origin = ToScreen(item, {0, 0, 0});
  const float unit = item.pixelsPerUnit * MatrixScale(item.world);
  // The same burst for the same play time: the pattern turns with it, nothing random is drawn.
  const float seed = Fraction(static_cast<float>(particles.PlayedAt()) * 0.7548777f) * 2 * kPi;
  constexpr int kSparkles = 14;
  m_triangles.clear();
  for (int i = 0; i < kSparkles; ++i) {
    const float spread = Fraction(i * 0.618034f + seed);
    const float angle = seed + i * 2.39996f;
    // Sparkles start fast and slow down: halfway through the time they have covered 1 - 0.25 = 75
    // percent of their path. The full path is 60 to 150 units, depending on spread.
    const float distance = (60 + 90 * spread) * (1 - (1 - p) * (1 - p)) * unit;
    const Vec2 at{origin.x + std::cos(angle) * distance, origin.y - std::sin(angle) * distance};
    const float size = (10 + 8 * spread) * (1 - 0.5f * p) * unit;
    const float turn = angle + p * 2;
    // Eight triangles around the sparkle's centre, 45 degrees each. The rim alternates between
    // full size at even steps and 0.35 of it at odd ones, which gives a star with four points.
    // Neighbours use the same radius where they meet, so no gap opens.
    for (int k = 0; k < 8; ++k) {
      const float a0 = turn + k * kPi / 4, a1 = turn + (k + 1) * kPi / 4;
      const float r0 = k % 2 == 0 ? size : size * 0.35f, r1 = k % 2 == 0 ? size * 0.35f : size;
      m_triangles.insert(m_triangles.end(), {at, {at.x + std::cos(a0) * r0, at.y + std::sin(a0) * r0},
                                             {at.x + std::cos(a1) * r1, at.y + std::sin(a1) * r1}});
    }
  }
  FillTriangles(m_triangles, colour);
}

void SdlRenderer::DrawBox(const DrawItem& item, const TurningBox& box) {
  const TurningBox::Projection proj = box.Project(item.world);
  const float ppu = item.pixelsPerUnit;
  auto screen = [&](Vec2 w) { return Vec2{m_width / 2 + w.x * ppu, m_height / 2 - w.y * ppu}; };
  for (const TurningBox::ProjectedFace& f : proj.faces) {
    Color c = box.FaceColor(f.face);
    // A facing of 1 keeps the full colour, 0.5 gives 0.86 and 0 gives 0.72.
    const float shade = 0.72f + 0.28f * f.facing;  // faces turned away look a little darker
    c = {c.r * shade, c.g * shade, c.b * shade, c.a * item.alpha};
    const Vec2 a = screen(f.corners[0]), b = screen(f.corners[1]), cc = screen(f.corners[2]), d = screen(f.corners[3]);
    FillTriangles({a, b, cc, a, cc, d}, c);
  }
  // Plain edges go in the first pass and marked ones in the second, so that a mark is not covered
  // by a plain edge meeting it at a corner.
  for (int pass = 0; pass < 2; ++pass) {
    for (int e = 0; e < TurningBox::kEdges; ++e) {
      const bool marked = box.EdgeMark(e).a > 0;
      if (!proj.edgeVisible[e] || marked != (pass == 1)) continue;
      const auto [v0, v1] = TurningBox::EdgeVertices(e);
      const float width = (marked ? box.MarkedEdgeWidth() : box.EdgeWidth()) * ppu;
      m_triangles.clear();
      AppendPolyline({screen(proj.vertices[v0]), screen(proj.vertices[v1])}, width, width, true, true, m_triangles);
      FillTriangles(m_triangles, WithAlpha(marked ? box.EdgeMark(e) : box.EdgeColor(), item.alpha));
    }
  }
  for (int v = 0; v < TurningBox::kVertices; ++v) {
    if (!proj.vertexVisible[v] || box.VertexMark(v).a <= 0) continue;
    m_triangles.clear();
    AppendDisc(screen(proj.vertices[v]), box.VertexMarkRadius() * ppu, m_triangles);
    FillTriangles(m_triangles, WithAlpha(box.VertexMark(v), item.alpha));
  }
  for (const TurningBox::ProjectedFace& f : proj.faces) {
    const TurningBox::FaceLabel& label = box.Label(f.face);
    // Labels are drawn flat to the screen and do not narrow with their face. On a face seen at a
    // steep angle the text would spill over its sides, so it is left out below 0.3.
    if (label.text.empty() || f.facing < 0.3f) continue;
    DrawLabel(label.text, WithAlpha(label.color, item.alpha), static_cast<int>(std::lround(label.fontSize * ppu)),
              screen(f.centre));
  }
}

// Works directly in screen pixels. The banner comes before the interstitial, which therefore
// covers it when both are showing.
void SdlRenderer::DrawAdverts(Engine& world) {
  const int w = world.App().ScreenWidth(), h = world.App().ScreenHeight();
  if (const auto banner = world.Ads().VisibleBanner()) {
    const ScreenRect r = BannerRect(*banner, w, h);
    FillRect(r, Color::Bytes(236, 236, 236));
    FillRect({r.x0, r.y0, r.x1, r.y0 + 2}, Color::Bytes(190, 190, 190));
    // The text is 40 percent of the banner's height but at least 10 pixels: a 60 pixel banner
    // gives 24, a 20 pixel one gives 10 instead of 8.
    DrawLabel("広告", Color::Bytes(120, 120, 120), std::max(10, static_cast<int>((r.y1 - r.y0) * 0.4f)),
              {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2});
  }
  if (world.Ads().ShowingInterstitial()) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    FillRect({0, 0, fw, fh}, Color::Bytes(40, 40, 52));
    DrawLabel("広告", Color::Bytes(255, 255, 255), std::max(16, std::min(w, h) / 7), {fw / 2, fh / 2});
    const ScreenRect c = InterstitialCloseRect(w, h);
    const Vec2 centre{(c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2};
    const float side = c.x1 - c.x0;
    m_triangles.clear();
    AppendDisc(centre, side / 2, m_triangles);
    FillTriangles(m_triangles, Color::Bytes(255, 255, 255));
    // The disc has to be drawn and cleared away first, since one fill has one colour and the cross
    // is dark. For a 60 pixel button the disc's radius is 30, the arms reach 13.2 from the centre
    // each way and the strokes are 6 wide.
    m_triangles.clear();
    const float arm = side * 0.22f;
    AppendPolyline({{centre.x - arm, centre.y - arm}, {centre.x + arm, centre.y + arm}}, side / 10, side / 10, true, true,
                   m_triangles);
    AppendPolyline({{centre.x + arm, centre.y - arm}, {centre.x - arm, centre.y + arm}}, side / 10, side / 10, true, true,
                   m_triangles);
    FillTriangles(m_triangles, Color::Bytes(40, 40, 52));
  }
}

}  // namespace engine
