#pragma once
// What is drawn this frame, in drawing order (later items over earlier ones); the renderer draws
// it and the hit test walks it backwards.
//
// An object is left out with its subtree when it is inactive or when its x or y scale is 0.
// Alpha multiplies down through canvas groups; a canvas group that does not block raycasts makes
// its subtree unhittable. A clipping canvas limits its subtree to its rect.
// Objects outside any canvas are drawn with the main canvas "Canvas" (free-drawing strokes).
// Within one parent, children whose line renderer draws beneath its siblings come first.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Engine;

struct ScreenRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, origin top left
  bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

struct DrawItem {
  SceneObject* object;  // not owned
  Component* drawable;  // not owned: Image, Text, LineRenderer, ParticleSystem or another drawable
  Affine world;         // the object's world matrix
  float alpha;          // product of the canvas groups above
  float pixelsPerUnit;  // the canvas's scale factor
  bool hittable;        // no non-blocking canvas group above
  bool clipped;
  ScreenRect clip;
};

std::vector<DrawItem> BuildDrawList(Engine& world);

// The same list, built into storage kept from the last build: a steady frame allocates nothing.
class DrawListBuilder {
 public:
  const std::vector<DrawItem>& Build(Engine& world);

 private:
  struct Layer {
    int sortOrder;
    std::vector<DrawItem> items;
  };
  void Visit(SceneObject& o, const Affine& parent, float alpha, bool hittable, bool clipped, ScreenRect clip, float ppu,
             size_t layer);
  size_t AddLayer(int sortOrder);

  Engine* m_world = nullptr;
  std::vector<Layer> m_layers;  // the first m_used are this build's; the rest keep their storage
  size_t m_used = 0;
  std::vector<size_t> m_order;  // layer indices in drawing order
  std::vector<SceneObject*> m_outside;
  std::vector<DrawItem> m_items;
};

// Canvas units of a canvas with the given scale factor to screen pixels, and back.
struct ScreenMapping {
  float width, height, pixelsPerUnit;
  float ToScreenX(float x) const { return width / 2 + x * pixelsPerUnit; }
  float ToScreenY(float y) const { return height / 2 - y * pixelsPerUnit; }
  float ToWorldX(float px) const { return (px - width / 2) / pixelsPerUnit; }
  float ToWorldY(float py) const { return (height / 2 - py) / pixelsPerUnit; }
};
ScreenMapping MappingFor(Engine& world, float pixelsPerUnit);

}  // namespace engine
