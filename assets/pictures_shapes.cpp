// Plain shapes to tint: button and panel backgrounds, discs.
#include <algorithm>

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
}

}  // namespace assets::detail
