/*
 * Renders glyphs on first request, crops them to their ink and keeps them in a map that also
 * answers the layout's advances. Get() only adds entries; dropping them is left to BeginFrame()
 * and the destructor, so a reference from Get() holds until a BeginFrame() that finds the map over
 * its limit. Generation() then changes, telling holders that their glyphs are gone.
 */
#include "engine/render/sdl_glyph_cache.h"

#include <SDL_ttf.h>
#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace engine {
namespace {

char32_t SuperscriptDigit(char32_t code) {
  switch (code) {
    case U'\u00B9': return U'1';
    case U'\u00B2': return U'2';
    case U'\u00B3': return U'3';
    default: return 0;
  }
}

}  // namespace

SdlGlyphCache::~SdlGlyphCache() { Clear(); }

void SdlGlyphCache::Clear() {
  for (auto& [key, g] : m_glyphs)
    if (g.image) cairo_surface_destroy(g.image);
  m_glyphs.clear();
  ++m_generation;
}

void SdlGlyphCache::BeginFrame() {
  if (m_glyphs.size() > kMaxGlyphs) Clear();
}

float SdlGlyphCache::LineSkip(int pixelSize) {
  TTF_Font* f = m_fonts.At(pixelSize);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(pixelSize);
}

float SdlGlyphCache::Ascent(int pixelSize) {
  TTF_Font* f = m_fonts.At(pixelSize);
  return f ? static_cast<float>(TTF_FontAscent(f)) : pixelSize * 0.8f;
}

const SdlGlyphCache::Glyph& SdlGlyphCache::Get(char32_t code, int pixelSize) {
  const uint64_t key = static_cast<uint64_t>(pixelSize) << 32 | code;
  auto it = m_glyphs.find(key);
  if (it != m_glyphs.end()) return it->second;
  // The entry goes in before anything can fail, so a glyph that does not render stays cached as
  // empty and is not tried again.
  Glyph& g = m_glyphs[key];
  TTF_Font* font = m_fonts.At(pixelSize);
  if (!font) return g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, code, &minx, &maxx, &miny, &maxy, &advance) == 0)
    g.advance = static_cast<float>(advance);
  // Blanks leave only after their advance is set, as the pen must still move past them.
  if (code == U' ' || code == U'\u3000' || code == U'\t') return g;
  if (const char32_t digit = SuperscriptDigit(code); digit && maxx <= minx) {
    // The font maps the superscript to an empty glyph: a small raised digit stands in for it.
    const int small = std::max(1, pixelSize * 3 / 5);
    const Glyph stand = Get(digit, small);
    Glyph& slot = m_glyphs[key];
    slot = stand;
    // Two entries now share one surface and Clear() destroys once per entry, so this one needs its
    // own reference.
    if (slot.image) cairo_surface_reference(slot.image);
    // Up is negative: at 32 px this raises the digit by 12.16 px.
    slot.offsetY = stand.offsetY - 0.38f * pixelSize;
    return slot;
  }
  SDL_Surface* image = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
  if (!image) return g;
  SDL_Surface* argb = image->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? image
                          : SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
  // Only the inked part is kept: the blank margins of the line height would cost blending.
  int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
  auto row = [&](int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
  };
  for (int y = 0; argb && y < argb->h; ++y) {
    for (int x = 0; x < argb->w; ++x) {
      if ((row(y)[x] >> 24) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  // x1 is still -1 when no pixel had ink or the conversion failed; the glyph then keeps just its
  // advance.
  if (x1 >= 0) {
    g.width = x1 - x0 + 1;
    g.height = y1 - y0 + 1;
    g.image = cairo_image_surface_create(CAIRO_FORMAT_A8, g.width, g.height);
    unsigned char* out = cairo_image_surface_get_data(g.image);
    // Cairo may pad rows, so they are stepped by stride, not width.
    const int stride = cairo_image_surface_get_stride(g.image);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        out[static_cast<size_t>(y) * stride + x] = static_cast<unsigned char>(row(y0 + y)[x0 + x] >> 24);
    cairo_surface_mark_dirty(g.image);
    g.offsetX = static_cast<float>(x0);
    // With an ascent of 30 and the first ink in row 8, the top lies at -22.
    g.offsetY = static_cast<float>(y0 - TTF_FontAscent(font));
  }
  if (argb && argb != image) SDL_FreeSurface(argb);
  SDL_FreeSurface(image);
  return g;
}

}  // namespace engine
