// Marks and effects: the answer marks, the stars of the star panel, the congratulation light and
// the sparkle.
#include <cmath>

#include "assets/picture_frame.h"
#include "assets/pictures.h"
#include "engine/render/picture_registry.h"

namespace assets::detail {
namespace {

using engine::Color;
using engine::FillRule;
using engine::Paint;
using engine::PictureCanvas;
using engine::PicturePath;

// The drawings turn fractions of a centred square into paths and fill them from back to front, so
// a later fill covers an earlier one. The ring is two circles under the even-odd rule, which
// leaves the inner one open. RegisterMarkPictures registers the functions by name, except for the
// light, which is handed over as a description of rays.
void Circle(PictureCanvas& c) {
  const PictureFrame f(c);
  PicturePath p;
  p.Circle(f.At(0.5f, 0.5f), f.Size(0.46f));
  p.Circle(f.At(0.5f, 0.5f), f.Size(0.34f));
  c.Fill(p, Color::Bytes(232, 56, 56), FillRule::EvenOdd);
}

void Cross(PictureCanvas& c) {
  const PictureFrame f(c);
  PicturePath p;
  p.Stroke({f.At(0.2f, 0.2f), f.At(0.8f, 0.8f)}, f.Size(0.14f));
  p.Stroke({f.At(0.8f, 0.2f), f.At(0.2f, 0.8f)}, f.Size(0.14f));
  c.Fill(p, Color::Bytes(45, 105, 225));
}

void Star(PictureCanvas& c) {
  const PictureFrame f(c);
  // Set below the middle because the lower tips reach down only 0.81 of the radius: the star spans
  // 0.10 to 0.88.
  const engine::Vec2 centre = f.At(0.5f, 0.53f);
  PicturePath outline;
  const auto points = StarPoints(centre, f.Size(0.43f), f.Size(0.2f), 5);
  outline.Polygon(points);
  // The stroke adds 0.035 outside the star. The smaller body drawn next leaves this colour showing
  // as a rim.
  outline.Stroke(points, f.Size(0.07f), true);
  c.Fill(outline, Color::Bytes(243, 150, 20));
  PicturePath body;
  body.Polygon(StarPoints(centre, f.Size(0.37f), f.Size(0.17f), 5));
  // The gradient's centre is up and left of the star's, which puts the highlight there.
  c.Fill(body,
         Paint::Radial(f.At(0.42f, 0.4f), f.Size(0.45f), Color::Bytes(255, 236, 120), Color::Bytes(255, 200, 30)));
}

void StarEmpty(PictureCanvas& c) {
  const PictureFrame f(c);
  // Same centre and radii as in Star, so an earned star lines up with its empty slot. Keep the two
  // in step.
  const auto points = StarPoints(f.At(0.5f, 0.53f), f.Size(0.43f), f.Size(0.2f), 5);
  PicturePath body;
  body.Polygon(points);
  c.Fill(body, Color::Bytes(238, 234, 226));
  PicturePath outline;
  outline.Stroke(points, f.Size(0.05f), true);
  c.Fill(outline, Color::Bytes(196, 188, 176));
}

// Twelve warm rays fading out to the edge, and a paler glow over their middle.
engine::RayBurst Light() {
  // Converted first so that the colour's parts can be combined with an alpha of 0.85.
  const Color warm = Color::Bytes(255, 244, 170);
  return {12, 14, {warm.r, warm.g, warm.b, 0.85f}, 0.55f, {1, 0.98f, 0.85f, 0.9f}};
}

void Sparkle(PictureCanvas& c) {
  const PictureFrame f(c);
  const engine::Vec2 centre = f.At(0.5f, 0.5f);
  PicturePath glow;
  glow.Circle(centre, f.Size(0.3f));
  // Fades to zero alpha exactly at the circle's radius, so the glow shows no edge.
  c.Fill(glow, Paint::Radial(centre, f.Size(0.3f), {1, 1, 0.9f, 0.7f}, {1, 1, 0.9f, 0}));
  PicturePath star;
  star.Polygon(StarPoints(centre, f.Size(0.48f), f.Size(0.11f), 4));
  c.Fill(star, Paint::Radial(centre, f.Size(0.45f), Color::Bytes(255, 255, 255), Color::Bytes(255, 214, 70)));
}

}  // namespace

void RegisterMarkPictures() {
  engine::Pictures().Register("Object/circle", Circle);
  engine::Pictures().Register("Object/cross", Cross);
  engine::Pictures().Register("Object/star", Star);
  engine::Pictures().Register("Object/star_empty", StarEmpty);
  engine::Pictures().Register("Object/light", Light());
  engine::Pictures().Register("Object/sparkle", Sparkle);
}

}  // namespace assets::detail
