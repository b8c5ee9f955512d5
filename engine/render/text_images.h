#pragma once
// Texts composed once into images (premultiplied ARGB32) from the glyph cache, and kept while they
// look the same, so a frame paints a text as one image.
//
//   engine::TextImages texts(glyphs);
//   const engine::TextImages::Image& i = texts.ForText(text.Id().serial, text, step, w, h);
//   cairo_set_source_surface(cr, i.surface, i.x, i.y);    // in the rect's text pixels
//   cairo_paint_with_alpha(cr, text.GetColor().a * itemAlpha);
//
// A text's image is laid out (text_layout.h) at `step` pixels per canvas unit in a rect of w x h
// pixels; its place is its ink's top left, relative to the rect's top left (y down), and may lie
// outside the rect. It is drawn opaque: the text's own alpha, which its tagged runs share, is the
// caller's to apply, so a fade repaints nothing. It is composed again when its runs, their
// colours, the step, the rect, the alignment, the spacing, wrapping or shrinking change. Glyphs
// sit on whole pixels, so text stays crisp. A label (adverts, a box's faces) is a one-line text
// centred on its place. Images unused for 120 frames are dropped at EndFrame().
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/render/sdl_glyph_cache.h"
#include "engine/scene/math.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class Text;

class TextImages {
 public:
  struct Image {
    cairo_surface_t* surface = nullptr;  // owned; null: nothing to draw
    float x = 0, y = 0;
    int width = 0, height = 0;
    uint64_t look = 0;   // changes with what the image shows
    uint64_t quick = 0;  // the text's revision and place when last looked at
    uint64_t lastUsed = 0;
  };

  explicit TextImages(SdlGlyphCache& glyphs) : m_glyphs(glyphs) {}
  ~TextImages();
  TextImages(const TextImages&) = delete;
  TextImages& operator=(const TextImages&) = delete;

  const Image& ForText(uint64_t serial, const Text& text, float step, float width, float height);
  const Image& ForLabel(std::string_view text, Color colour, int pixelSize);
  void EndFrame();

 private:
  void Compose(Image& image, const std::vector<TextRun>& runs, const std::vector<Color>& colours, float step,
               float width, float height, bool wrap, int alignment, float lineSpacing, bool shrinkToFit);

  SdlGlyphCache& m_glyphs;
  std::unordered_map<uint64_t, Image> m_texts;   // by the text component's serial
  std::unordered_map<uint64_t, Image> m_labels;  // by their look
  uint64_t m_frame = 0;
};

}  // namespace engine
