/*
 * Renders a glyph through SDL_ttf on its first request, crops it to its ink, packs it into a
 * texture page and remembers where it lies. Get() does this, with Place() finding room on the last
 * page or opening another. BeginFrame() belongs before a frame's first Get(): when it clears, the
 * references, page indices and textures handed out earlier are no longer valid.
 */
#include "engine/render/sdl_glyph_atlas.h"

#include <SDL_ttf.h>

#include <algorithm>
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

SdlGlyphAtlas::~SdlGlyphAtlas() {
  for (SDL_Texture* t : m_pages) SDL_DestroyTexture(t);
}

void SdlGlyphAtlas::Clear() {
  for (SDL_Texture* t : m_pages) SDL_DestroyTexture(t);
  m_pages.clear();
  m_glyphs.clear();
  m_shelfX = m_shelfY = m_shelfHeight = 0;
  ++m_generation;
}

// Dropping waits for this call, since Get() still holds an entry of m_glyphs while Place() adds a
// page.
void SdlGlyphAtlas::BeginFrame() {
  if (static_cast<int>(m_pages.size()) > kMaxPages) Clear();
}

float SdlGlyphAtlas::LineSkip(int pixelSize) {
  TTF_Font* f = m_fonts.At(pixelSize);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(pixelSize);
}

float SdlGlyphAtlas::Ascent(int pixelSize) {
  TTF_Font* f = m_fonts.At(pixelSize);
  return f ? static_cast<float>(TTF_FontAscent(f)) : pixelSize * 0.8f;
}

// Fills shelves left to right and top down, leaving a clear pixel right of and below each image.
// With m_shelfX at 500, a 20 pixel wide glyph would end at 521 > 512, so it starts a shelf below
// the tallest image of the current one, or a new page when too little height is left.
bool SdlGlyphAtlas::Place(int w, int h, SDL_Rect& out) {
  if (w + 1 > kPageSize || h + 1 > kPageSize) return false;
  if (m_pages.empty() || m_shelfX + w + 1 > kPageSize) {
    m_shelfX = 0;
    m_shelfY += m_shelfHeight;
    m_shelfHeight = 0;
  }
  if (m_pages.empty() || m_shelfY + h + 1 > kPageSize) {
    SDL_Texture* page = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!page) return false;
    // A new texture's content is undefined, so the gaps between glyphs have to be cleared.
    std::vector<uint32_t> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
    SDL_UpdateTexture(page, nullptr, clear.data(), kPageSize * 4);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    m_pages.push_back(page);
    m_shelfX = m_shelfY = m_shelfHeight = 0;
  }
  out = {m_shelfX, m_shelfY, w, h};
  m_shelfX += w + 1;
  m_shelfHeight = std::max(m_shelfHeight, h + 1);
  return true;
}

const SdlGlyphAtlas::Glyph& SdlGlyphAtlas::Get(char32_t code, int pixelSize) {
  const uint64_t key = static_cast<uint64_t>(pixelSize) << 32 | code;
  auto it = m_glyphs.find(key);
  if (it != m_glyphs.end()) return it->second;
  // Stored before rendering, so a glyph that fails stays blank and is not tried again until
  // Clear().
  Glyph& g = m_glyphs[key];
  TTF_Font* font = m_fonts.At(pixelSize);
  if (!font) return g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, code, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = static_cast<float>(advance);
  if (code == U' ' || code == U'\u3000' || code == U'\t') return g;
  if (const char32_t digit = SuperscriptDigit(code); digit && maxx <= minx) {
    // The font maps the superscript to an empty glyph: a small raised digit stands in for it.
    const int small = std::max(1, pixelSize * 3 / 5);
    // At 32 pixels the digit is fetched at 19 and raised by 12.16. It is no superscript itself, so
    // the call nests only once.
    const Glyph stand = Get(digit, small);
    Glyph& slot = m_glyphs[key];
    slot = stand;
    slot.offsetY = stand.offsetY - 0.38f * pixelSize;
    return slot;
  }
  SDL_Surface* image = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
  if (!image) return g;
  SDL_Surface* argb = image->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? image
                          : SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
  // Only the inked part is kept: the blank margins of the line height would cost blending.
  int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
  for (int y = 0; argb && y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  SDL_Rect at;
  if (x1 >= 0 && Place(x1 - x0 + 1, y1 - y0 + 1, at)) {
    SDL_UpdateTexture(m_pages.back(), &at, static_cast<const uint8_t*>(argb->pixels) + y0 * argb->pitch + x0 * 4,
                      argb->pitch);
    g.page = static_cast<int>(m_pages.size()) - 1;
    g.source = at;
    g.offsetX = static_cast<float>(x0);
    // The image's top row lies the font's ascent above the baseline: ink from row 10 with an
    // ascent of 28 gives -18.
    g.offsetY = static_cast<float>(y0 - TTF_FontAscent(font));
  }
  if (argb && argb != image) SDL_FreeSurface(argb);
  SDL_FreeSurface(image);
  return g;
}

}  // namespace engine
