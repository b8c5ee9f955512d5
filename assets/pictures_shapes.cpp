// Plain shapes to tint: button and panel backgrounds, discs.
#include <algorithm>
#include <utility>

#include "assets/pictures.h"
#include "engine/render/picture_registry.h"

namespace assets::detail {

void RegisterShapePictures() {
  using engine::PictureCanvas;
  using engine::PicturePath;
  const engine::Color white{1, 1, 1, 1};
  engine::Pictures().Register("Object/rounded_rect", [white](PictureCanvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    PicturePath p;
    p.RoundedRect(0, 0, w, h, std::min(20 * c.PixelsPerUnit(), 0.3f * std::min(w, h)));
    c.Fill(p, white);
  });
  engine::Pictures().Register("Object/circle_fill", [white](PictureCanvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    PicturePath p;
    p.Ellipse({w / 2, h / 2}, w / 2, h / 2);
    c.Fill(p, white);
  });
  // The shapes a child counts into a table, tinted red or blue: drawn in the largest centred
  // square, a little inside it, so that side by side they never touch.
  const auto square = [](PictureCanvas& c) {
    const float side = 0.86f * static_cast<float>(std::min(c.Width(), c.Height()));
    return std::pair{engine::Vec2{c.Width() / 2.0f, c.Height() / 2.0f}, side};
  };
  engine::Pictures().Register("Object/shape_tranangle", [white, square](PictureCanvas& c) {
    const auto [centre, side] = square(c);
    const float h = side * 0.866f;
    PicturePath p;
    p.Polygon({{centre.x, centre.y - h / 2},
               {centre.x + side / 2, centre.y + h / 2},
               {centre.x - side / 2, centre.y + h / 2}});
    c.Fill(p, white);
  });
  engine::Pictures().Register("Object/shape_rect", [white, square](PictureCanvas& c) {
    const auto [centre, side] = square(c);
    PicturePath p;
    p.RoundedRect(centre.x - side * 0.42f, centre.y - side * 0.42f, side * 0.84f, side * 0.84f, side * 0.04f);
    c.Fill(p, white);
  });
  engine::Pictures().Register("Object/shape_circle", [white, square](PictureCanvas& c) {
    const auto [centre, side] = square(c);
    PicturePath p;
    p.Circle(centre, side * 0.46f);
    c.Fill(p, white);
  });
}

}  // namespace assets::detail
