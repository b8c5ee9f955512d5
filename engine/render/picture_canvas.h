#pragma once
// The pixels of one picture at one size, drawn with cairo: filled and stroked outlines with smooth
// (anti-aliased) edges, plain or graded paints, and clipping, composited one over the other.
//
//   engine::PictureCanvas canvas(64, 64, /*pixelsPerUnit=*/0.75f);
//   engine::PicturePath disc;
//   disc.Circle({32, 32}, 30);
//   canvas.Fill(disc, engine::Color::Bytes(255, 205, 40));
//   const std::vector<uint8_t> rgba = canvas.Pixels();   // R, G, B, A per pixel, top row first
//
// What figure drawings use beyond fills:
//
//   canvas.Stroke(ticks, engine::StrokeStyle(2).Cap(engine::LineCap::Butt), engine::Color::Bytes(60, 50, 40));
//   canvas.Stroke(tape, engine::StrokeStyle(3).Dashes({8, 4}), engine::Paint::Solid({0, 0, 0, 1}));
//   canvas.Fill(sector, engine::Paint::Linear({0, 0}, {64, 0}, from, to));
//   canvas.Clip(circle);  ...  canvas.ResetClip();       // clips nest by intersecting
//
// Coordinates are pixels, origin top left, y down; a pixel's centre is at (x + 0.5, y + 0.5).
// Pixels() is straight (not premultiplied) alpha; Surface() is cairo's premultiplied ARGB32.
// Graded paints blend in straight colour from their first colour to their second and hold the
// end colours beyond their ends.
#include <cstdint>
#include <vector>

#include "engine/render/picture_path.h"
#include "engine/scene/math.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

enum class FillRule { NonZero, EvenOdd };
enum class LineJoin { Round, Miter, Bevel };
enum class LineCap { Round, Butt, Square };

// A paint: plain `inner`; radial from `inner` at `centre` to `outer` at `radius` and beyond; or
// linear from `inner` at `centre` to `outer` at `to`.
struct Paint {
  Color inner;
  Color outer;
  bool radial = false;
  Vec2 centre;
  float radius = 0;
  bool linear = false;
  Vec2 to;
  static Paint Solid(Color c) { return {c, c, false, {}, 0, false, {}}; }
  static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return {inner, outer, true, centre, radius, false, {}};
  }
  static Paint Linear(Vec2 from, Vec2 to, Color start, Color end) { return {start, end, false, from, 0, true, to}; }
};

// How a stroke looks: its width in pixels, its joins and ends, and dashes (on and off lengths in
// pixels, repeating from `dashOffset`; empty: a solid line).
struct StrokeStyle {
  float width = 1;
  LineJoin join = LineJoin::Round;
  LineCap cap = LineCap::Round;
  std::vector<float> dashes;
  float dashOffset = 0;

  explicit StrokeStyle(float w = 1) : width(w) {}
  StrokeStyle& Join(LineJoin j) {
    join = j;
    return *this;
  }
  StrokeStyle& Cap(LineCap c) {
    cap = c;
    return *this;
  }
  StrokeStyle& Dashes(std::vector<float> onOff, float offset = 0) {
    dashes = std::move(onOff);
    dashOffset = offset;
    return *this;
  }
};

class PictureCanvas {
 public:
  PictureCanvas(int width, int height, float pixelsPerUnit = 1);
  ~PictureCanvas();
  PictureCanvas(const PictureCanvas&) = delete;
  PictureCanvas& operator=(const PictureCanvas&) = delete;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Pixels per canvas unit at which the picture is drawn (for sizes meant in canvas units).
  float PixelsPerUnit() const { return m_pixelsPerUnit; }

  void Fill(const PicturePath& path, Color colour, FillRule rule = FillRule::NonZero) {
    Fill(path, Paint::Solid(colour), rule);
  }
  void Fill(const PicturePath& path, const Paint& paint, FillRule rule = FillRule::NonZero);
  void Stroke(const PicturePath& path, const StrokeStyle& style, Color colour) {
    Stroke(path, style, Paint::Solid(colour));
  }
  void Stroke(const PicturePath& path, const StrokeStyle& style, const Paint& paint);
  void Clip(const PicturePath& path, FillRule rule = FillRule::NonZero);
  void ResetClip();

  std::vector<uint8_t> Pixels() const;
  // The drawing so far (owned by the canvas; flushed).
  cairo_surface_t* Surface() const;

 private:
  void SetPath(const PicturePath& path, bool forStroke);
  void SetPaint(const Paint& paint);

  int m_width, m_height;
  float m_pixelsPerUnit;
  cairo_surface_t* m_surface;  // owned
  cairo_t* m_cr;               // owned
};

}  // namespace engine
