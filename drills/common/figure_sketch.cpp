/*
 * Maps figures given in units with y up onto a pixel canvas whose y grows downward. The
 * constructor fixes one scale and one offset; At puts points through both, while Pixels puts
 * lengths through the scale alone. Each drawing method builds a path from mapped values and
 * strokes or fills it at once, so later calls paint over earlier ones. The free functions never
 * touch the canvas and serve to place points and labels beforehand.
 */
#include "drills/common/figure_sketch.h"

#include <algorithm>
#include <cmath>

namespace drills {
engine::Vec2 Polar(engine::Vec2 centre, float radius, float direction) {
  const float a = ToRadians(direction);
  return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

// Adds up character widths in parts of the font size: "60°" at size 40 gives 0.6 + 0.6 + 0.45 =
// 1.65, so a half width of 33 and a half height of 22.
engine::Vec2 LabelHalfSize(const std::string& text, float fontSize) {
  float width = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The UTF-8 lead byte tells the character's length, so the text must be valid UTF-8 or the
    // steps land inside a character.
    const size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    width += c < 0x80 ? 0.6f : text.compare(i, bytes, "°") == 0 ? 0.45f : 1.0f;
    i += bytes;
  }
  return {width * fontSize / 2, 0.55f * fontSize};
}

float ClearOfArms(float from, float sweep, engine::Vec2 half, float margin) {
  // A point at distance d along the middle lies d * sin(sweep / 2) from each arm, hence the
  // division below; a sweep of 0 would divide by zero.
  const float halfTurn = std::sin(ToRadians(sweep / 2));
  float distance = 0;
  for (const float arm : {from, from + sweep}) {
    const float a = ToRadians(arm);
    // The label's reach across the arm's line, and the centre's distance from it along the middle.
    const float reach = half.x * std::fabs(std::sin(a)) + half.y * std::fabs(std::cos(a)) + margin;
    // The arm that needs more room decides, as a wide label reaches further across a steep arm
    // than across a flat one.
    distance = std::max(distance, reach / halfTurn);
  }
  return distance;
}

// The offset is computed from m_scale, so m_scale must stay declared before m_offset. A 460 x 300
// rect with origin {140, 40} on a 920 x 800 canvas gets scale 2 and offset {280, 620}.
FigureSketch::FigureSketch(engine::PictureCanvas& canvas, engine::Vec2 size, engine::Vec2 origin)
    : m_canvas(&canvas),
      m_scale(std::min(canvas.Width() / size.x, canvas.Height() / size.y)),
      m_offset{(canvas.Width() - size.x * m_scale) / 2 + origin.x * m_scale,
               (canvas.Height() + size.y * m_scale) / 2 - origin.y * m_scale} {}

engine::Vec2 FigureSketch::At(engine::Vec2 p) const { return {m_offset.x + p.x * m_scale, m_offset.y - p.y * m_scale}; }

void FigureSketch::Line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color colour, std::vector<float> dashes) {
  engine::PicturePath p;
  p.MoveTo(At(a));
  p.LineTo(At(b));
  // The dashes came by value, so scaling them in place leaves the caller's list alone.
  for (float& d : dashes) d = Pixels(d);
  m_canvas->Stroke(p, engine::StrokeStyle(Pixels(width)).Cap(engine::LineCap::Butt).Dashes(std::move(dashes)), colour);
}

void FigureSketch::Polyline(const std::vector<engine::Vec2>& points, float width, engine::Color colour, bool closed) {
  if (points.empty()) return;
  engine::PicturePath p;
  p.MoveTo(At(points.front()));
  for (size_t i = 1; i < points.size(); ++i) p.LineTo(At(points[i]));
  if (closed) p.Close();
  m_canvas->Stroke(p, engine::StrokeStyle(Pixels(width)).Join(engine::LineJoin::Miter), colour);
}

void FigureSketch::FillPolygon(const std::vector<engine::Vec2>& points, engine::Color colour) {
  std::vector<engine::Vec2> pixels;
  for (engine::Vec2 q : points) pixels.push_back(At(q));
  engine::PicturePath p;
  p.Polygon(pixels);
  m_canvas->Fill(p, colour);
}

void FigureSketch::Disc(engine::Vec2 centre, float radius, engine::Color colour) {
  engine::PicturePath p;
  p.Circle(At(centre), Pixels(radius));
  m_canvas->Fill(p, colour);
}

void FigureSketch::Ring(engine::Vec2 centre, float radius, float width, engine::Color colour) {
  Arc(centre, radius, 0, 360, width, colour);
}

void FigureSketch::FillSector(engine::Vec2 centre, float radius, float from, float sweep, engine::Color colour) {
  engine::PicturePath p;
  // The picture's angles grow clockwise on the screen.
  p.Sector(At(centre), Pixels(radius), -from, -(from + sweep));
  m_canvas->Fill(p, colour);
}

void FigureSketch::Arc(engine::Vec2 centre, float radius, float from, float sweep, float width, engine::Color colour) {
  engine::PicturePath p;
  p.ArcTo(At(centre), Pixels(radius), -from, -(from + sweep));
  m_canvas->Stroke(p, engine::StrokeStyle(Pixels(width)).Cap(engine::LineCap::Butt), colour);
}

void FigureSketch::Arrowhead(engine::Vec2 tip, float direction, float size, engine::Color colour) {
  // The two barbs lie 25 degrees either side of the shaft, behind the tip: size 10 pointing along
  // 0 puts them about 9.1 back and 4.2 to each side.
  FillPolygon({tip, Polar(tip, size, direction + 155), Polar(tip, size, direction - 155)}, colour);
}

}  // namespace drills
