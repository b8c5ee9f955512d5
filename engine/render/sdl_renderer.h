#pragma once
// Draws the engine's frame with an SDL renderer: the draw list (draw_list.h) in its order, then
// the stand-in adverts on top.
//
//   std::string error;
//   auto painter = engine::SdlRenderer::Create(sdlRenderer, error);   // null: no font (see error)
//   painter->Draw(world);                                            // then SDL_RenderPresent
//
// Rules:
// - Everything is drawn about its rect's pivot through its world matrix, so rotations, scales and
//   flips up the hierarchy all apply; alpha is the item's canvas-group alpha times its colour's.
// - Images: a plain colour, or a registered picture drawn at the rect's pixel size and tinted; a
//   fill shows only its part (fill_geometry.h). An unknown picture draws a magenta box with a
//   cross, and its path is logged once.
// - Texts: glyphs from the atlas at the text's pixel size, laid out once per change of text, rect,
//   scale step or settings; a colour or alpha change alone only recolours. Tagged runs fade with
//   the text's alpha.
// - Pictures and glyphs are drawn at the canvas's pixel size times the object's scale rounded up
//   to a step of the square root of 2, so a press bounce does not redraw them, and a grown star
//   stays sharp.
// - Line renderers in world space with their widths, round joins and caps when they ask for
//   corner and cap vertices; particle systems as a burst of sparkles with a fixed pattern (the same
//   picture for the same play time); turning boxes as their visible faces, edges and marks.
// - Clipped items are drawn inside their clip rect.
// - The visible banner is a grey strip at the bottom; a shown interstitial covers the screen with
//   its close button at the top right (advert_layout.h).
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/sdl_font_set.h"
#include "engine/render/sdl_glyph_atlas.h"
#include "engine/render/sdl_picture_cache.h"
#include "engine/ui/draw_list.h"

namespace engine {

class Image;
class Text;
class LineRenderer;
class ParticleSystem;
class TurningBox;

class SdlRenderer {
 public:
  static std::unique_ptr<SdlRenderer> Create(SDL_Renderer* renderer, std::string& error);
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears the target and draws the frame; the caller presents it.
  void Draw(Engine& world);
  void Draw(Engine& world, const std::vector<DrawItem>& items);

 private:
  // Two triangles' worth of a glyph: where it goes (text pixels) and which part of its page.
  struct GlyphQuad {
    int page;
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    int run;
  };
  struct TextEntry {
    uint64_t revision = 0;
    float step = 0, rectWidth = 0, rectHeight = 0, lineSpacing = 0;
    int alignment = 0;
    bool wrap = false;
    uint64_t atlasGeneration = 0;
    std::vector<std::tuple<std::string, int, bool>> shape;  // text, size, line break, per run
    std::vector<GlyphQuad> quads;
    std::vector<Color> runColors;
    uint64_t lastUsed = 0;
  };
  // Maps text pixels (x right, y down from a rect's top-left) to screen pixels.
  struct Mapping2D {
    float ax, bx, cx, ay, by, cy;
    Vec2 operator()(float x, float y) const { return {ax * x + bx * y + cx, ay * x + by * y + cy}; }
  };

  SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<SdlFontSet> fonts);

  void DrawImage(const DrawItem& item, const Image& image);
  void DrawPlaceholder(const DrawItem& item);
  void DrawText(const DrawItem& item, const Text& text);
  void DrawLine(const DrawItem& item, const LineRenderer& line);
  void DrawParticles(const DrawItem& item, const ParticleSystem& particles);
  void DrawBox(const DrawItem& item, const TurningBox& box);
  void DrawAdverts(Engine& world);
  // A one-line label centred on a screen point, at a pixel size.
  void DrawLabel(std::string_view text, Color colour, int pixelSize, Vec2 centre);
  void DrawGlyphQuads(const std::vector<GlyphQuad>& quads, const std::vector<Color>& colours, const Mapping2D& map);
  void LayOut(TextEntry& entry, const std::vector<TextRun>& runs, float step, float width, float height, bool wrap,
              int alignment, float lineSpacing);
  // Triangles in screen pixels, three points each, in one colour.
  void FillTriangles(const std::vector<Vec2>& triangles, Color colour);
  void FillRect(const ScreenRect& r, Color colour);
  void SetClip(const DrawItem* item);
  Vec2 ToScreen(const DrawItem& item, Vec3 local) const;

  SDL_Renderer* m_renderer;  // not owned
  std::unique_ptr<SdlFontSet> m_fonts;
  SdlGlyphAtlas m_glyphs;
  SdlPictureCache m_pictures;
  std::unordered_map<uint64_t, TextEntry> m_texts;  // by the text component's handle serial
  std::unordered_set<std::string> m_missingLogged;
  std::vector<SDL_Vertex> m_vertices;  // scratch, kept to avoid allocating every frame
  std::vector<int> m_indices;          // scratch
  std::vector<Vec2> m_triangles;       // scratch
  float m_width = 0, m_height = 0;
  uint64_t m_frame = 0;
  bool m_clipOn = false;
  SDL_Rect m_clip{};
};

}  // namespace engine
