#pragma once
// Drawing a figure given in figure units (x right, y up, directions in degrees counter-clockwise
// from +x) into a picture, so the figures' data and their drawings use one set of numbers.
//
//   engine::Pictures().Register("Figure/Angle3_1_0", [](engine::PictureCanvas& c) {
//     drills::FigureSketch s(c, {460, 300}, {140, 40});   // the rect's size, the origin in it
//     s.Line({0, 0}, {250, 0}, 4, kInk);
//     s.FillSector({0, 0}, 50, 0, 90, kMark);
//   });
//
// The rect spans `size` units with the figure's origin `origin` units from its lower-left corner;
// the picture's pixels per unit follow from the canvas's size, keeping the aspect (centred in the
// longer way). Widths and radii are in units too.
#include <string>
#include <vector>

#include "engine/render/picture_canvas.h"

namespace drills {

// The ink of the figures' lines, points and labels.
inline const engine::Color kFigureInk = engine::Color::Bytes(60, 50, 40);

inline constexpr float kPi = 3.14159265358979323846f;
inline float ToRadians(float degrees) { return degrees * kPi / 180; }
inline float ToDegrees(float radians) { return radians * 180 / kPi; }

class FigureSketch {
 public:
  FigureSketch(engine::PictureCanvas& canvas, engine::Vec2 size, engine::Vec2 origin);

  // A figure point in the picture's pixels.
  engine::Vec2 At(engine::Vec2 p) const;
  float Pixels(float units) const { return units * m_scale; }
  engine::PictureCanvas& Canvas() { return *m_canvas; }

  void Line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color colour, std::vector<float> dashes = {});
  void Polyline(const std::vector<engine::Vec2>& points, float width, engine::Color colour, bool closed = false);
  void FillPolygon(const std::vector<engine::Vec2>& points, engine::Color colour);
  void Disc(engine::Vec2 centre, float radius, engine::Color colour);
  void Ring(engine::Vec2 centre, float radius, float width, engine::Color colour);
  // A pie slice turning counter-clockwise from `from` by `sweep` degrees.
  void FillSector(engine::Vec2 centre, float radius, float from, float sweep, engine::Color colour);
  void Arc(engine::Vec2 centre, float radius, float from, float sweep, float width, engine::Color colour);
  // A filled arrowhead whose tip is at `tip`, pointing along `direction`.
  void Arrowhead(engine::Vec2 tip, float direction, float size, engine::Color colour);

 private:
  engine::PictureCanvas* m_canvas;  // not owned: the picture being drawn
  float m_scale;
  engine::Vec2 m_offset;  // pixels of the figure's origin
};

// The point at `direction` on the circle of `radius` about `centre`.
engine::Vec2 Polar(engine::Vec2 centre, float radius, float direction);

// About half the width and height that `text` inks at `fontSize` (digits and Latin letters half a
// square wide, "°" less, kana and kanji a whole square), erring large.
engine::Vec2 LabelHalfSize(const std::string& text, float fontSize);
// How far from an angle's vertex, along the middle of the angle that turns `sweep` degrees (less
// than 180) counter-clockwise from `from`, a label of half size `half` stands `margin` clear of both
// its arms, so its letters never touch them however narrow the angle.
float ClearOfArms(float from, float sweep, engine::Vec2 half, float margin);

}  // namespace drills
