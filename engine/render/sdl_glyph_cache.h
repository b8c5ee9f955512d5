#pragma once
// Glyphs rendered once per code point and pixel size through SDL_ttf, kept as cairo coverage
// images (A8) for the text images (text_images.h) to paint in any colour.
//
//   engine::SdlGlyphCache glyphs(fonts);
//   const engine::SdlGlyphCache::Glyph& g = glyphs.Get(U'あ', 32);   // also the layout's metrics
//   if (g.image) cairo_mask_surface(cr, g.image, penX + g.offsetX, baseline + g.offsetY);
//
// Only the inked part of a glyph is kept. A superscript digit (¹ ² ³) that the font draws empty is
// drawn as a smaller digit raised above the baseline. When more than kMaxGlyphs are kept,
// BeginFrame() drops them all and bumps Generation(); they are rendered again as they are needed
// (a window resized through many sizes).
#include <cstdint>
#include <unordered_map>

#include "engine/render/sdl_font_set.h"
#include "engine/render/text_layout.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class SdlGlyphCache final : public GlyphMetrics {
 public:
  static constexpr size_t kMaxGlyphs = 6000;

  struct Glyph {
    cairo_surface_t* image = nullptr;  // owned by the cache; null: nothing to draw (a space)
    float offsetX = 0;                 // the image's left edge relative to the pen
    float offsetY = 0;                 // the image's top relative to the baseline (negative: above it)
    float advance = 0;
    int width = 0, height = 0;  // of the image
  };

  explicit SdlGlyphCache(SdlFontSet& fonts) : m_fonts(fonts) {}
  ~SdlGlyphCache() override;
  SdlGlyphCache(const SdlGlyphCache&) = delete;
  SdlGlyphCache& operator=(const SdlGlyphCache&) = delete;

  void BeginFrame();
  const Glyph& Get(char32_t code, int pixelSize);
  uint64_t Generation() const { return m_generation; }

  float Advance(char32_t code, int pixelSize) override { return Get(code, pixelSize).advance; }
  float LineSkip(int pixelSize) override;
  float Ascent(int pixelSize) override;

 private:
  void Clear();

  SdlFontSet& m_fonts;
  std::unordered_map<uint64_t, Glyph> m_glyphs;  // key: size << 32 | code
  uint64_t m_generation = 0;
};

}  // namespace engine
