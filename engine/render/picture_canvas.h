#pragma once
// The pixels of one picture at one size: filled outlines with smooth (anti-aliased) edges,
// composited one over the other.
//
//   engine::PictureCanvas canvas(64, 64, /*pixelsPerUnit=*/0.75f);
//   engine::PicturePath disc;
//   disc.Circle({32, 32}, 30);
//   canvas.Fill(disc, engine::Color::Bytes(255, 205, 40));
//   const std::vector<uint8_t>& rgba = canvas.Pixels();   // R, G, B, A per pixel, top row first
//
// Coordinates are pixels, origin top left, y down; a pixel's centre is at (x + 0.5, y + 0.5).
// Pixels() is straight (not premultiplied) alpha. Edges are sampled 8 times per pixel row and
// exactly along the row.
#include <cstdint>
#include <vector>

#include "engine/render/picture_path.h"
#include "engine/scene/math.h"

namespace engine {

enum class FillRule { NonZero, EvenOdd };

// A fill colour: plain, or blending from `inner` at `centre` to `outer` at `radius` and beyond.
struct Paint {
  Color inner;
  Color outer;
  bool radial = false;
  Vec2 centre;
  float radius = 0;
  static Paint Solid(Color c) { return {c, c, false, {}, 0}; }
  static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return {inner, outer, true, centre, radius};
  }
};

class PictureCanvas {
 public:
  PictureCanvas(int width, int height, float pixelsPerUnit = 1);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Pixels per canvas unit at which the picture is drawn (for sizes meant in canvas units).
  float PixelsPerUnit() const { return m_pixelsPerUnit; }

  void Fill(const PicturePath& path, Color colour, FillRule rule = FillRule::NonZero) {
    Fill(path, Paint::Solid(colour), rule);
  }
  void Fill(const PicturePath& path, const Paint& paint, FillRule rule = FillRule::NonZero);

  std::vector<uint8_t> Pixels() const;

 private:
  int m_width, m_height;
  float m_pixelsPerUnit;
  std::vector<float> m_premultiplied;  // r, g, b, a per pixel
};

}  // namespace engine
