#pragma once
// Glyphs rendered once per code point and pixel size into a few shared textures, so that drawing
// a text is one batch of quads per texture and unchanged text renders no glyph again.
//
//   engine::SdlGlyphAtlas atlas(renderer, fonts);
//   const engine::SdlGlyphAtlas::Glyph& g = atlas.Get(U'あ', 32);   // also the layout's metrics
//   atlas.Page(g.page);                                              // the texture holding it
//
// Glyph images are white with coverage in alpha: the vertex colour tints them. A superscript digit
// (¹ ² ³) that the font draws empty is drawn as a smaller digit raised above the baseline.
// Pages are 512 x 512;
// when more than kMaxPages are full, BeginFrame() drops them all and bumps Generation(), and
// glyphs are rendered again as they are needed (a window resized through many sizes).
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/sdl_font_set.h"
#include "engine/render/text_layout.h"

namespace engine {

class SdlGlyphAtlas final : public GlyphMetrics {
 public:
  static constexpr int kPageSize = 512;
  static constexpr int kMaxPages = 24;

  struct Glyph {
    int page = -1;        // -1: nothing to draw (a space, or a glyph that failed to render)
    SDL_Rect source{};    // in the page
    float offsetX = 0;    // the image's left edge relative to the pen
    float offsetY = 0;    // the image's top relative to the baseline (negative: above it)
    float advance = 0;
  };

  SdlGlyphAtlas(SDL_Renderer* renderer, SdlFontSet& fonts) : m_renderer(renderer), m_fonts(fonts) {}
  ~SdlGlyphAtlas() override;
  SdlGlyphAtlas(const SdlGlyphAtlas&) = delete;
  SdlGlyphAtlas& operator=(const SdlGlyphAtlas&) = delete;

  void BeginFrame();
  const Glyph& Get(char32_t code, int pixelSize);
  SDL_Texture* Page(int index) const { return m_pages[index]; }
  uint64_t Generation() const { return m_generation; }

  float Advance(char32_t code, int pixelSize) override { return Get(code, pixelSize).advance; }
  float LineSkip(int pixelSize) override;
  float Ascent(int pixelSize) override;

 private:
  bool Place(int w, int h, SDL_Rect& out);
  void Clear();

  SDL_Renderer* m_renderer;  // not owned
  SdlFontSet& m_fonts;
  std::unordered_map<uint64_t, Glyph> m_glyphs;  // key: size << 32 | code
  std::vector<SDL_Texture*> m_pages;             // owned
  int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
  uint64_t m_generation = 0;
};

}  // namespace engine
