#pragma once
// The app's pictures by resource path ("Object/star"): each is a function that draws it at any
// pixel size, so no artwork is shipped and every size is sharp.
//
//   engine::Pictures().Register("Object/circle_fill", [](engine::PictureCanvas& c) {
//     engine::PicturePath p;
//     p.Ellipse({c.Width() / 2.0f, c.Height() / 2.0f}, c.Width() / 2.0f, c.Height() / 2.0f);
//     c.Fill(p, {1, 1, 1, 1});
//   });
//   const engine::PictureRegistry::DrawFunction* draw = engine::Pictures().Find("Object/star");
//
// One registry per process (pictures are pure drawings, shared by every engine). Registering a
// path again replaces its drawing. Find() returns null for an unknown path; the renderer then
// draws a placeholder box and logs the path once. A burst of light (ray_burst.h) is registered as
// its description: its drawing is the burst's, and FindBurst() gives the painter its parts.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/picture_canvas.h"
#include "engine/render/ray_burst.h"

namespace engine {

class PictureRegistry {
 public:
  using DrawFunction = std::function<void(PictureCanvas&)>;

  void Register(std::string path, DrawFunction draw);
  void Register(std::string path, RayBurst burst);
  const DrawFunction* Find(std::string_view path) const;
  // Null for a picture that is no burst.
  const RayBurst* FindBurst(std::string_view path) const;
  bool Has(std::string_view path) const { return Find(path) != nullptr; }

 private:
  std::map<std::string, DrawFunction, std::less<>> m_pictures;
  std::map<std::string, RayBurst, std::less<>> m_bursts;
};

PictureRegistry& Pictures();

}  // namespace engine
