/*
 * Turns texts and labels into cairo images and caches them in two maps, one keyed by the caller's
 * serial and one by a hash of the look. Both lookups stamp the entry with the current frame,
 * compare hashes that include the glyph cache's generation, and call Compose() only on a mismatch.
 * Compose() lays out the runs and masks each glyph in its run's colour into a surface just large
 * enough for the ink. EndFrame() advances the frame count that the stamps are measured against.
 */
#include "engine/render/text_images.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "engine/render/hasher.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

void Release(TextImages::Image& image) {
  if (image.surface) cairo_surface_destroy(image.surface);
  image.surface = nullptr;
}

}  // namespace

TextImages::~TextImages() {
  for (auto& [key, image] : m_texts) Release(image);
  for (auto& [key, image] : m_labels) Release(image);
}

// Two different texts must not share a serial, or each call would compose over the other's image.
// The returned reference survives later insertions, since unordered_map does not move its
// elements, but not the sweep that drops the entry.
const TextImages::Image& TextImages::ForText(uint64_t serial, const Text& text, float step, float width, float height) {
  // A text unchanged since the last frame, in an unchanged place, is not looked at again.
  Hasher quick;
  quick.Add(text.Revision());
  quick.Add(std::array<float, 3>{step, width, height});
  quick.Add(text.Wrap());
  quick.Add(text.ShrinkToFit());
  quick.Add(text.Alignment());
  quick.Add(text.LineSpacing());
  quick.Add(m_glyphs.Generation());
  Image& image = m_texts[serial];
  image.lastUsed = m_frame;
  // look is 0 until the first Compose(), so a new entry is not taken for a finished one.
  if (image.quick == quick.Value() && image.look != 0) return image;
  image.quick = quick.Value();
  const std::vector<TextRun>& runs = text.Runs();
  const Color base = text.GetColor();
  // Each run's colour with the text's own alpha taken out (tagged runs keep theirs).
  std::vector<Color> colours;
  colours.reserve(runs.size());
  // With a base of (1, 0, 0, 0.5), a run of exactly that colour is composed as (1, 0, 0, 1), while
  // a run of another colour is passed on as it is.
  for (const TextRun& run : runs) colours.push_back(run.color == base ? Color{base.r, base.g, base.b, 1} : run.color);
  // This second hash covers the content itself. A new revision that looks the same, such as a fade
  // of the base alpha that the runs follow, gives the old value and keeps the image.
  Hasher h;
  for (size_t i = 0; i < runs.size(); ++i) {
    h.Add(std::string_view(runs[i].text));
    h.Add(runs[i].size);
    h.Add(runs[i].lineBreakBefore);
    h.Add(colours[i]);
  }
  h.Add(step);
  h.Add(width);
  h.Add(height);
  h.Add(text.Wrap());
  h.Add(text.ShrinkToFit());
  h.Add(text.Alignment());
  h.Add(text.LineSpacing());
  h.Add(m_glyphs.Generation());
  if (image.look != h.Value()) {
    Compose(image, runs, colours, step, width, height, text.Wrap(), static_cast<int>(text.Alignment()),
            text.LineSpacing(), text.ShrinkToFit());
    image.look = h.Value();
  }
  return image;
}

const TextImages::Image& TextImages::ForLabel(std::string_view text, Color colour, int pixelSize) {
  // Labels that differ only in alpha share one image.
  const Color opaque{colour.r, colour.g, colour.b, 1};
  Hasher h;
  h.Add(text);
  h.Add(opaque);
  h.Add(pixelSize);
  h.Add(m_glyphs.Generation());
  // The key is the look, so a changed label becomes another entry and the old one is left to age
  // out.
  Image& image = m_labels[h.Value()];
  image.lastUsed = m_frame;
  if (image.look != h.Value()) {
    const std::vector<TextRun> runs{{std::string(text), opaque, pixelSize, false}};
    Compose(image, runs, {opaque}, 1, 0, 0, false, static_cast<int>(TextAlign::MiddleCenter), 1, false);
    image.look = h.Value();
  }
  return image;
}

void TextImages::Compose(Image& image, const std::vector<TextRun>& runs, const std::vector<Color>& colours, float step,
                         float width, float height, bool wrap, int alignment, float lineSpacing, bool shrinkToFit) {
  Release(image);
  image.width = image.height = 0;
  const TextLayout layout = LayOutText(runs, step, width, height, wrap, static_cast<TextAlign>(alignment), lineSpacing,
                                       m_glyphs, shrinkToFit);
  struct Placed {
    const SdlGlyphCache::Glyph* glyph;
    int x, y, run;
  };
  std::vector<Placed> placed;
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  for (const LaidGlyph& lg : layout.glyphs) {
    const SdlGlyphCache::Glyph& g = m_glyphs.Get(lg.code, lg.pixelSize);
    // Glyphs without an image and fully transparent ones are left out, so they do not widen the
    // ink box.
    if (!g.image || colours[lg.run].a <= 0) continue;
    const int x = static_cast<int>(std::lround(lg.x + g.offsetX)),
              y = static_cast<int>(std::lround(lg.baseline + g.offsetY));
    placed.push_back({&g, x, y, lg.run});
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + g.width), y1 = std::max(y1, y + g.height);
  }
  // The image stays without a surface and 0 x 0 in size. The caller still stores its look, so the
  // same text is not laid out again on every frame.
  if (placed.empty() || x1 - x0 > 16384 || y1 - y0 > 16384) return;
  image.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
  image.x = static_cast<float>(x0);
  image.y = static_cast<float>(y0);
  image.width = x1 - x0;
  image.height = y1 - y0;
  cairo_t* cr = cairo_create(image.surface);
  for (const Placed& p : placed) {
    const Color c = colours[p.run];
    cairo_set_source_rgba(cr, c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f));
    // Positions are taken from the box's corner: with x0 at -3, a glyph at x 5 is painted at 8.
    // The glyph image serves as coverage for the colour set above.
    cairo_mask_surface(cr, p.glyph->image, p.x - x0, p.y - y0);
  }
  cairo_destroy(cr);
  cairo_surface_flush(image.surface);
}

void TextImages::EndFrame() {
  ++m_frame;
  if (m_frame % 120 != 0) return;
  for (auto* map : {&m_texts, &m_labels}) {
    for (auto it = map->begin(); it != map->end();) {
      // At frame 240 an image last used at 119 is dropped, while one used at 120 stays until the
      // sweep at 360.
      if (it->second.lastUsed + 120 >= m_frame) {
        ++it;
        continue;
      }
      Release(it->second);
      it = map->erase(it);
    }
  }
}

}  // namespace engine
