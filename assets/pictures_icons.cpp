// Icons: the free-drawing pencil and eraser, the lock of closed levels and units (and its open
// look on the unit menu's rows), and the white button
// symbols (reset, settings, back, page arrows) that images tint.
#include <cmath>

#include "assets/picture_frame.h"
#include "assets/pictures.h"
#include "engine/render/picture_registry.h"

namespace assets::detail {
namespace {

using engine::Color;
using engine::FillRule;
using engine::PictureCanvas;
using engine::PicturePath;
using engine::Vec2;

// Each drawing function measures the canvas with a PictureFrame, builds paths from fractions of
// its square and fills them. Fills are laid one over another, so the order of the calls decides
// what covers what. RegisterIconPictures puts the functions in the registry under their names, and
// no drawing keeps state for the next. White drawings take their colour from the image's tint, so
// they use kWhite throughout.
const Color kWhite{1, 1, 1, 1};

// A shape along a pencil lying from `tip` toward `end`: x runs along it, y across it.
class Along {
 public:
  // The two points must differ: the direction is their difference divided by its length.
  Along(Vec2 tip, Vec2 end) : m_tip(tip) {
    const float dx = end.x - tip.x, dy = end.y - tip.y;
    m_length = std::sqrt(dx * dx + dy * dy);
    m_dir = {dx / m_length, dy / m_length};
  }
  float Length() const { return m_length; }
  // Goes x along the unit direction, then y along the same direction turned a quarter. For the
  // pencil, which points up and right, a positive y moves down and right.
  Vec2 At(float x, float y) const { return {m_tip.x + m_dir.x * x - m_dir.y * y, m_tip.y + m_dir.y * x + m_dir.x * y}; }
  // The corners go round the box in order, so the polygon's sides don't cross.
  std::vector<Vec2> Box(float x0, float x1, float y0, float y1) const {
    return {At(x0, y0), At(x1, y0), At(x1, y1), At(x0, y1)};
  }

 private:
  Vec2 m_tip, m_dir;
  float m_length;
};

void Fill(PictureCanvas& c, const std::vector<Vec2>& polygon, Color colour) {
  PicturePath p;
  p.Polygon(polygon);
  c.Fill(p, colour);
}

void Pencil(PictureCanvas& c) {
  const PictureFrame f(c);
  const Along a(f.At(0.12f, 0.88f), f.At(0.88f, 0.12f));
  // w is half the pencil's thickness. In a 100 pixel square l is about 107 and w is 11, so the
  // pencil is 22 thick.
  const float l = a.Length(), w = f.Size(0.11f);
  Fill(c, {a.At(0, 0), a.At(0.24f * l, w), a.At(0.24f * l, -w)}, Color::Bytes(246, 210, 160));
  // The lead lies over the wood and follows its slant: at 0.09 of the length the wood's half width
  // is 0.09 / 0.24 = 0.375 w, close to the 0.38 w used here.
  Fill(c, {a.At(0, 0), a.At(0.09f * l, 0.38f * w), a.At(0.09f * l, -0.38f * w)}, Color::Bytes(70, 60, 50));
  Fill(c, a.Box(0.24f * l, 0.8f * l, -w, w), Color::Bytes(255, 196, 40));
  // A darker strip on the lower right side, from 0.2 w to the edge. It must follow the full-width
  // body, which would hide it.
  Fill(c, a.Box(0.24f * l, 0.8f * l, 0.2f * w, w), Color::Bytes(238, 160, 24));
  Fill(c, a.Box(0.8f * l, 0.87f * l, -w, w), Color::Bytes(176, 180, 192));
  PicturePath eraser;
  eraser.Polygon(a.Box(0.87f * l, 0.95f * l, -w, w));
  // Rounds off the far end. The line stops at 0.55 w on each side, and half its thickness, 0.45 w,
  // brings it to the pencil's edge at w.
  eraser.Stroke({a.At(0.95f * l, -0.55f * w), a.At(0.95f * l, 0.55f * w)}, 0.9f * w);
  c.Fill(eraser, Color::Bytes(246, 132, 152));
}

void Eraser(PictureCanvas& c) {
  const PictureFrame f(c);
  const Vec2 centre = f.At(0.5f, 0.5f);
  const float len = f.Size(0.8f), h = f.Size(0.38f), r = f.Size(0.07f);
  const float x0 = centre.x - len / 2, y0 = centre.y - h / 2;
  // The parts are laid out upright and turned only here, all about the same centre and by the same
  // angle, so they stay in line. A negative angle turns them anticlockwise on the screen.
  auto turned = [&](PicturePath shape) {
    PicturePath out;
    for (const auto& s : shape.Subpaths()) out.Polygon(Turned(s, centre, -32));
    return out;
  };
  PicturePath body;
  body.RoundedRect(x0, y0, len, h, r);
  c.Fill(turned(body), Color::Bytes(255, 206, 214));
  PicturePath sleeve;
  sleeve.RoundedRect(x0, y0, len * 0.42f, h, r);
  // Squares the sleeve's two right corners, where it meets the bare rubber; the left ones stay
  // round to match the body. In a 100 pixel square the sleeve is 33.6 wide and this covers its
  // last 7.
  sleeve.Polygon(
      {{x0 + len * 0.42f - r, y0}, {x0 + len * 0.42f, y0}, {x0 + len * 0.42f, y0 + h}, {x0 + len * 0.42f - r, y0 + h}});
  c.Fill(turned(sleeve), Color::Bytes(76, 148, 230));
  PicturePath stripe;
  stripe.Polygon({{x0 + len * 0.12f, y0 + h * 0.42f},
                  {x0 + len * 0.3f, y0 + h * 0.42f},
                  {x0 + len * 0.3f, y0 + h * 0.58f},
                  {x0 + len * 0.12f, y0 + h * 0.58f}});
  c.Fill(turned(stripe), kWhite);
}

// A padlock; opened, its shackle is lifted and swung free on its right leg, and its body is green.
void Padlock(PictureCanvas& c, bool open) {
  const PictureFrame f(c);
  PicturePath shackle;
  std::vector<Vec2> arc;
  // The centre of the shackle's bend. Its legs stand 0.19 to each side: at 0.31 and 0.69 when
  // closed, at 0.41 and 0.79 when open.
  const Vec2 top = open ? f.At(0.6f, 0.26f) : f.At(0.5f, 0.36f);
  // The body's top is at 0.45. The closed left leg runs down to 0.52, behind the body, while the
  // open one stops at 0.3, clear of it.
  arc.push_back(open ? f.At(0.41f, 0.3f) : f.At(0.31f, 0.52f));
  // y grows downward, so 180 to 360 degrees passes over the top, from the left leg to the right.
  for (int i = 0; i <= 24; ++i) {
    const float a = (180 + 180.0f * i / 24) * 3.14159265f / 180;
    arc.push_back({top.x + f.Size(0.19f) * std::cos(a), top.y + f.Size(0.19f) * std::sin(a)});
  }
  // Both right leg ends lie below 0.45, so even the open shackle stays in the body. The body has
  // to be filled after the shackle to hide them.
  arc.push_back(open ? f.At(0.79f, 0.5f) : f.At(0.69f, 0.52f));
  shackle.Stroke(arc, f.Size(0.09f));
  c.Fill(shackle, Color::Bytes(150, 152, 164));
  PicturePath body;
  body.RoundedRect(f.At(0.2f, 0.45f).x, f.At(0.2f, 0.45f).y, f.Size(0.6f), f.Size(0.47f), f.Size(0.09f));
  c.Fill(body, open ? Color::Bytes(120, 200, 90) : Color::Bytes(255, 190, 50));
  PicturePath hole;
  hole.Circle(f.At(0.5f, 0.63f), f.Size(0.06f));
  // The slot starts at 0.64, inside the circle, which reaches down to 0.69, so the two join into
  // one keyhole.
  hole.Polygon({f.At(0.47f, 0.64f), f.At(0.53f, 0.64f), f.At(0.55f, 0.8f), f.At(0.45f, 0.8f)});
  c.Fill(hole, open ? Color::Bytes(60, 120, 40) : Color::Bytes(160, 104, 20));
}

void Reset(PictureCanvas& c) {
  const PictureFrame f(c);
  const Vec2 centre = f.At(0.5f, 0.52f);
  const float radius = f.Size(0.3f), width = f.Size(0.11f);
  std::vector<Vec2> arc;
  // Growing angles turn clockwise on the screen. The arc covers 280 degrees in steps of 7 and
  // leaves a gap of 80 at the upper right for the arrow head.
  constexpr float kFrom = -30, kTo = 250;
  for (int i = 0; i <= 40; ++i) {
    const float a = (kFrom + (kTo - kFrom) * i / 40) * 3.14159265f / 180;
    arc.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  PicturePath p;
  p.Stroke(arc, width);
  // The arrow head at the end of the arc, pointing the way it turns.
  const float a = kTo * 3.14159265f / 180;
  // `out` points away from the centre and `along` is the direction of travel at the arc's end. The
  // head's tip lies on `along`, its base corners on either side along `out`.
  const Vec2 end = arc.back(), out{std::cos(a), std::sin(a)}, along{-std::sin(a), std::cos(a)};
  const float head = f.Size(0.15f);
  p.Polygon({{end.x + along.x * head, end.y + along.y * head},
             {end.x + out.x * head, end.y + out.y * head},
             {end.x - out.x * head, end.y - out.y * head}});
  c.Fill(p, kWhite);
}

void Settings(PictureCanvas& c) {
  const PictureFrame f(c);
  const Vec2 centre = f.At(0.5f, 0.5f);
  const float tip = f.Size(0.46f), root = f.Size(0.35f);
  std::vector<Vec2> gear;
  auto point = [&](float degrees, float r) {
    const float a = degrees * 3.14159265f / 180;
    gear.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  };
  // Each tooth takes 45 degrees: up from the root at -14 to the tip at -9, across to 9 and down
  // again at 14. The point at 22.5 is midway to the next tooth's start at 31 and bends the valley
  // round the hub. The angles must keep rising, or the outline would cross itself.
  for (int i = 0; i < 8; ++i) {
    const float base = i * 45.0f;
    point(base - 14, root);
    point(base - 9, tip);
    point(base + 9, tip);
    point(base + 14, root);
    point(base + 22.5f, root);
  }
  PicturePath p;
  p.Polygon(gear);
  p.Circle(centre, f.Size(0.15f));
  // The even-odd rule makes the circle inside the gear a hole.
  c.Fill(p, kWhite, FillRule::EvenOdd);
}

void BackArrow(PictureCanvas& c) {
  const PictureFrame f(c);
  PicturePath p;
  // The shaft ends at 0.26, just short of the head's corner at 0.24, so its end is hidden within
  // the head's stroke.
  p.Stroke({f.At(0.8f, 0.5f), f.At(0.26f, 0.5f)}, f.Size(0.14f));
  p.Stroke({f.At(0.5f, 0.24f), f.At(0.24f, 0.5f), f.At(0.5f, 0.76f)}, f.Size(0.14f));
  c.Fill(p, kWhite);
}

void PageArrow(PictureCanvas& c, bool left) {
  const PictureFrame f(c);
  // The shape is written for the left arrow, and the right one mirrors u: the tip at 0.3 moves to
  // 0.7.
  auto at = [&](float u, float v) { return f.At(left ? u : 1 - u, v); };
  const std::vector<Vec2> triangle{at(0.3f, 0.5f), at(0.7f, 0.22f), at(0.7f, 0.78f)};
  PicturePath p;
  p.Polygon(triangle);
  p.Stroke(triangle, f.Size(0.12f), true);  // rounds the corners
  c.Fill(p, kWhite);
}

}  // namespace

void RegisterIconPictures() {
  engine::Pictures().Register("Object/pencil_icon", Pencil);
  engine::Pictures().Register("Object/eraser_icon", Eraser);
  engine::Pictures().Register("Object/lock", [](PictureCanvas& c) { Padlock(c, false); });
  // The four names share one drawing, the opened padlock.
  for (const char* open : {"Object/Menu_1", "Object/Menu_2", "Object/Menu_3", "Object/Menu_4"})
    engine::Pictures().Register(open, [](PictureCanvas& c) { Padlock(c, true); });
  engine::Pictures().Register("Object/reset_icon", Reset);
  engine::Pictures().Register("Object/settings_icon", Settings);
  engine::Pictures().Register("Object/back_arrow", BackArrow);
  engine::Pictures().Register("Object/arrow_left", [](PictureCanvas& c) { PageArrow(c, true); });
  engine::Pictures().Register("Object/arrow_right", [](PictureCanvas& c) { PageArrow(c, false); });
}

}  // namespace assets::detail
