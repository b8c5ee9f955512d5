#pragma once
// The one painter: draws the engine's frame with cairo into an image surface (the window's own
// pixels, or an offscreen image), redrawing only what changed since the last frame.
//
//   std::string error;
//   auto painter = engine::CairoPainter::Create(error);               // null: no font (see error)
//   if (!painter->UpToDate(world)) {                                  // cheap: nothing is walked
//     const auto& drawn = painter->Draw(world, surface, /*whole=*/false);
//     // upload `drawn` (empty: the surface already shows this frame)
//   }
//
// Rules:
// - The draw list (draw_list.h) in its order on black, then the stand-in adverts on top.
// - Everything is drawn about its rect's pivot through its world matrix, so rotations, scales and
//   flips up the hierarchy all apply; alpha is the item's canvas-group alpha times its colour's.
// - Images: a plain colour, or a registered picture drawn at the rect's pixel size and tinted; a
//   fill shows only its part (fill_geometry.h). An unknown picture draws a magenta box with a
//   cross, and its path is logged once.
// - Texts: one image per text (text_images.h) from the glyph cache; a change of alpha alone
//   repaints without composing the text again. Tagged runs fade with the text's alpha.
// - Pictures and texts are drawn at the canvas's pixel size times the object's scale rounded up
//   to a step of the square root of 2, so a press bounce does not redraw them and a grown star
//   stays sharp; drawn unturned at their own size, they land on whole pixels. They are sampled
//   smoothly, except a large turned picture (over 256 x 256 pixels), which takes its nearest
//   pixels: smooth sampling of it would cost most of a frame. A burst of light (ray_burst.h) kept
//   square, turned or not, at any size, is drawn from its description instead, straight into the
//   target, and its picture never made (burst_painter.h).
// - Line renderers in world space with their widths, round joins and caps when they ask for
//   corner and cap vertices (bevels and flat ends otherwise); particle systems as a burst of
//   sparkles with a fixed pattern (the same picture for the same play time); turning boxes as
//   their visible faces, edges, marks and labels.
// - Clipped items are drawn inside their clip rect (whole pixels).
// - The visible banner is a grey strip at the bottom; a shown interstitial covers the screen with
//   its close button at the top right (advert_layout.h).
// - Damage (damage.h): each item's bounds and a fingerprint of what it shows are compared with the
//   last frame's; only the union of what changed is cleared (unless the first item is an opaque
//   rect over all of it) and drawn, clipped to it, less the insides of unchanged opaque plain
//   rects but where something above them changed (a dialog's panel over its turning lights), in
//   frames that keep the last frame's items in their order. A turned picture's bounds are the
//   circle its ink stays in. Everything is drawn on the first frame, when `whole` is asked (a
//   resize, an expose, a scene load, a surface fetched again) and when the target's size changes.
// - Up to date (UpToDate()): the engine's draw revision is the one last drawn, the adverts are as
//   they were, and nothing last drawn moves with the clock alone (a playing particle burst); such
//   a frame would draw nothing, so callers skip it without building its draw list.
// - Bad geometry never reaches cairo: an item scaled to nothing is skipped, a huge one is cut to
//   the screen (or skipped where it cannot be cut), and nothing far outside the screen is drawn.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/burst_painter.h"
#include "engine/render/damage.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sdl_font_set.h"
#include "engine/render/sdl_glyph_cache.h"
#include "engine/render/text_images.h"
#include "engine/ui/draw_list.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_region cairo_region_t;

namespace engine {

class CairoPainter {
 public:
  // `pictureBytes`: the budget of the pictures it keeps (picture_cache.h).
  static std::unique_ptr<CairoPainter> Create(std::string& error, size_t pictureBytes = PictureCache::kMaxBytes);
  ~CairoPainter();
  CairoPainter(const CairoPainter&) = delete;
  CairoPainter& operator=(const CairoPainter&) = delete;

  // Draws the frame into `target` (an image surface, ARGB32 or RGB24, of the screen's size) and
  // returns the rects drawn, in target pixels (empty: nothing changed).
  const std::vector<PixelRect>& Draw(Engine& world, const std::vector<DrawItem>& items, cairo_surface_t* target,
                                     bool whole);
  // The same with the engine's draw list, built into storage the painter keeps.
  const std::vector<PixelRect>& Draw(Engine& world, cairo_surface_t* target, bool whole);
  // Whether the last Draw, of this engine, already shows its frame (see the rules above).
  bool UpToDate(Engine& world) const;
  // For a screen that has gone still: lets go of the scratch images kept for animations (made
  // again when one needs them).
  void Rest() { DropUnderlay(); }
  // The bytes of the pictures it keeps, within its budget from one frame to the next.
  size_t PictureBytes() const { return m_pictures.Bytes(); }

 private:
  enum class Kind { Image, Text, Line, Particles, Box, Banner, Interstitial, Other };
  struct Prepared {
    const DrawItem* item;
    Kind kind;
    PixelRect bounds;
    uint64_t look = 0;
    const TextImages::Image* text = nullptr;
    PixelRect opaque;  // whole pixels it covers in an opaque plain colour (empty: none)
  };

  // What the adverts show, as the painter draws them.
  struct AdsLook {
    const void* banner = nullptr;
    int bannerWidth = 0, bannerHeight = 0;
    bool interstitial = false;
    friend bool operator==(const AdsLook&, const AdsLook&) = default;
  };

  // The frame (in the order of cairo_painter.cpp's sections).
  CairoPainter(std::unique_ptr<SdlFontSet> fonts, size_t pictureBytes);
  static AdsLook AdsLookOf(Engine& world);
  // Draws the items from `below` on (the underlay under them, or black when `clear`) within a band
  // of the frame's region.
  void DrawBand(cairo_t* cr, const cairo_region_t* band, size_t below, bool clear);
  // Whether the first item, an opaque plain rect, covers all of the region: it need not be cleared.
  bool CoveredByFirst(const cairo_region_t* region) const;

  // Damage.
  Vec2 ToScreen(const DrawItem& item, Vec3 local) const;
  PixelRect ScreenBounds(float x0, float y0, float x1, float y1, const DrawItem* item) const;
  Prepared Prepare(Engine& world, const DrawItem& item);
  // The circle a turned picture's ink stays in, on the screen; false when it is not turned, is
  // unknown, or has ink near its corners.
  bool InkCircle(const DrawItem& item, const class Image& image, Vec2& centre, float& radius);
  // Takes out of the region the insides of unchanged opaque rects, but where something above changed.
  void SubtractOccluded(cairo_region_t* region, const std::vector<Damage>& changed) const;

  // The underlay. How many of the first items it holds for this frame, 0 for none. It holds the
  // items below the first that changed, drawn whole over where the frames have drawn since, once
  // that item has been the first to change for a few frames in a row (an animation over still
  // items); the frame then starts from it instead of drawing them again. Let go of when anything
  // in it changes or the frame's region leaves it.
  size_t UnderlayFor(const std::vector<Damage>& changed, bool whole, const cairo_region_t* region, int w, int h);
  void DropUnderlay();

  // Items.
  void DrawItemOn(cairo_t* cr, const Prepared& p);
  // Draws two items that are one burst turned two ways (a light's layers) in one pass; false,
  // having drawn nothing, when they are not.
  bool DrawLightLayers(cairo_t* cr, const Prepared& under, const Prepared& over);
  // Where an image lands as a burst drawn from its description (whole, unclipped, square), within
  // the clip of `cr`; false when it is not drawn so.
  bool BurstPlan(cairo_t* cr, const DrawItem& item, const class Image& image, BurstPainter::Plan& plan) const;
  void DrawImage(cairo_t* cr, const DrawItem& item, const class Image& image);
  void DrawPlaceholder(cairo_t* cr, const DrawItem& item);
  void DrawText(cairo_t* cr, const DrawItem& item, const TextImages::Image& image, float alpha);
  void DrawLabel(cairo_t* cr, std::string_view text, Color colour, int pixelSize, Vec2 centre);
  void DrawLine(cairo_t* cr, const DrawItem& item, const class LineRenderer& line);
  void DrawParticles(cairo_t* cr, const DrawItem& item, const class ParticleSystem& particles);
  void DrawBox(cairo_t* cr, const DrawItem& item, const class TurningBox& box);

  // Adverts.
  void DrawBanner(cairo_t* cr);
  void DrawInterstitial(cairo_t* cr);

  std::unique_ptr<SdlFontSet> m_fonts;
  SdlGlyphCache m_glyphs;
  TextImages m_texts;
  PictureCache m_pictures;
  BurstPainter m_bursts;
  DamageTracker m_damage;
  std::unordered_set<std::string> m_missingLogged;
  DrawListBuilder m_drawList;
  std::vector<Prepared> m_prepared;  // scratch, kept to avoid allocating every frame
  // What the last Draw showed, for UpToDate().
  const Engine* m_drawnWorld = nullptr;  // not owned: only compared
  uint64_t m_drawnRevision = 0;
  AdsLook m_drawnAds;
  bool m_clockDriven = false;  // a playing particle burst was drawn
  std::vector<PixelRect> m_drawn;
  // The frame is drawn in bands of this many rows (see Draw()); the rects of the one being drawn.
  static constexpr int kBandRows = 64;
  std::vector<PixelRect> m_band;
  const std::vector<PixelRect>* m_drawing = &m_drawn;  // the rects being drawn
  // The still items under an animation, drawn whole once (see UnderlayFor()).
  static constexpr size_t kUnderlayMinItems = 3, kUnderlaySteadyFrames = 3;
  cairo_surface_t* m_underlay = nullptr;  // owned: screen pixels over m_underlayArea
  size_t m_underlayItems = 0;             // how many of the first items it holds (0: none)
  PixelRect m_underlayArea;
  PixelRect m_steadyArea;                   // where the frames drew while the first changed item stayed
  bool m_underlayOutgrown = false;          // an animation left the underlay: it is made over the screen
  size_t m_steadyFirst = 0;                 // the first changed item of the last frames
  size_t m_steadyFrames = 0;                // how many frames in a row it was that one
  Engine* m_world = nullptr;                // not owned: the frame being drawn
  cairo_surface_t* m_lastTarget = nullptr;  // not owned: only compared
  float m_width = 0, m_height = 0;
};

}  // namespace engine
