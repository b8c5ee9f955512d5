#pragma once
// Texts laid out as the painter lays them out, with the app's font and glyph cache: for tests that
// measure where a text's glyphs go, not its rect.
//
//   tests::LaidText laid;                                  // opens the app's font
//   ASSERT_TRUE(laid.Ready()) << laid.Error();
//   const engine::TextLayout l = laid.Of(object, text, 2);  // at 2 pixels per canvas unit
#include <memory>
#include <string>

#include "engine/render/sdl_font_set.h"
#include "engine/render/sdl_glyph_cache.h"
#include "engine/render/text_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace tests {

class LaidText {
 public:
  LaidText() {
    m_fonts = engine::SdlFontSet::Open(m_error);
    if (m_fonts) m_glyphs = std::make_unique<engine::SdlGlyphCache>(*m_fonts);
  }
  bool Ready() const { return m_glyphs != nullptr; }
  const std::string& Error() const { return m_error; }
  engine::SdlGlyphCache& Glyphs() { return *m_glyphs; }

  // The text on `o` laid out in o's rect at `step` pixels per canvas unit (needs Ready()).
  engine::TextLayout Of(const engine::SceneObject& o, const engine::Text& text, float step) {
    const engine::RectF r = o.Rect();
    return engine::LayOutText(text.Runs(), step, r.width * step, r.height * step, text.Wrap(), text.Alignment(),
                              text.LineSpacing(), *m_glyphs, text.ShrinkToFit());
  }

 private:
  std::string m_error;
  std::unique_ptr<engine::SdlFontSet> m_fonts;
  std::unique_ptr<engine::SdlGlyphCache> m_glyphs;
};

}  // namespace tests
