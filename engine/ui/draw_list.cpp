#include "engine/ui/draw_list.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/line_renderer.h"

namespace engine {
namespace {

struct Layer {
  int sortOrder;
  size_t sequence;  // hierarchy order of the layer's canvas, for ties
  std::vector<DrawItem> items;
};

struct Walker {
  Engine& world;
  std::vector<Layer> layers;
  size_t sequence = 0;

  ScreenRect ClipOf(const SceneObject& o, const Affine& m, float ppu) {
    const ScreenMapping map = MappingFor(world, ppu);
    const RectF r = o.Rect();
    const Vec3 corners[4] = {m.Apply({r.x, r.y, 0}), m.Apply({r.x + r.width, r.y, 0}),
                             m.Apply({r.x, r.y + r.height, 0}), m.Apply({r.x + r.width, r.y + r.height, 0})};
    ScreenRect s{1e30f, 1e30f, -1e30f, -1e30f};
    for (const Vec3& c : corners) {
      s.x0 = std::min(s.x0, map.ToScreenX(c.x));
      s.x1 = std::max(s.x1, map.ToScreenX(c.x));
      s.y0 = std::min(s.y0, map.ToScreenY(c.y));
      s.y1 = std::max(s.y1, map.ToScreenY(c.y));
    }
    return s;
  }

  void Visit(SceneObject& o, const Affine& parent, float alpha, bool hittable, bool clipped, ScreenRect clip,
             float ppu, size_t layer) {
    if (!o.ActiveSelf()) return;
    const Vec3 s = o.LocalScale();
    if (s.x == 0 || s.y == 0) return;
    const Affine m = parent * o.LocalMatrix();
    if (const CanvasGroup* g = o.GetComponent<CanvasGroup>(); g && g->Enabled()) {
      alpha *= g->Alpha();
      if (!g->BlocksRaycasts()) hittable = false;
    }
    if (const Canvas* c = o.GetComponent<Canvas>(); c && c->Enabled() && o.Parent()) {
      if (c->OverrideSorting()) {
        layers.push_back({c->SortOrder(), sequence++, {}});
        layer = layers.size() - 1;
      }
      if (c->Clips()) {
        const ScreenRect mine = ClipOf(o, m, ppu);
        clip = clipped ? ScreenRect{std::max(clip.x0, mine.x0), std::max(clip.y0, mine.y0), std::min(clip.x1, mine.x1),
                                    std::min(clip.y1, mine.y1)}
                       : mine;
        clipped = true;
      }
    }
    for (const auto& comp : o.Components())
      if (comp->Draws() && comp->Enabled())
        layers[layer].items.push_back({&o, comp.get(), m, alpha, ppu, hittable, clipped, clip});
    // Lines that draw beneath their siblings first, then the rest in hierarchy order.
    for (int pass = 0; pass < 2; ++pass)
      for (int i = 0; i < o.ChildCount(); ++i) {
        SceneObject& child = *o.Child(i);
        if (BeneathSiblings(child) == (pass == 0)) Visit(child, m, alpha, hittable, clipped, clip, ppu, layer);
      }
  }

  static bool BeneathSiblings(const SceneObject& o) {
    const LineRenderer* line = o.GetComponent<LineRenderer>();
    return line && line->DrawsBeneathSiblings();
  }
};

}  // namespace

ScreenMapping MappingFor(Engine& world, float pixelsPerUnit) {
  return {static_cast<float>(world.App().ScreenWidth()), static_cast<float>(world.App().ScreenHeight()),
          pixelsPerUnit > 0 ? pixelsPerUnit : 1};
}

std::vector<DrawItem> BuildDrawList(Engine& world) {
  Walker w{world, {}};
  std::vector<SceneObject*> outside;
  size_t mainLayer = SIZE_MAX;
  for (SceneObject* root : world.Roots()) {
    const Canvas* canvas = root->GetComponent<Canvas>();
    if (!canvas || !canvas->Enabled()) {
      outside.push_back(root);
      continue;
    }
    w.layers.push_back({canvas->SortOrder(), w.sequence++, {}});
    const size_t layer = w.layers.size() - 1;
    if (root->Name() == "Canvas" && mainLayer == SIZE_MAX) mainLayer = layer;
    w.Visit(*root, Affine{}, 1, true, false, {}, canvas->ScaleFactor(), layer);
  }
  if (!outside.empty()) {
    if (mainLayer == SIZE_MAX) {
      w.layers.push_back({0, w.sequence++, {}});
      mainLayer = w.layers.size() - 1;
    }
    const float ppu = MainPixelsPerUnit(world);
    for (SceneObject* root : outside) w.Visit(*root, Affine{}, 1, true, false, {}, ppu, mainLayer);
  }
  std::stable_sort(w.layers.begin(), w.layers.end(), [](const Layer& a, const Layer& b) {
    return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.sequence < b.sequence;
  });
  std::vector<DrawItem> out;
  for (Layer& l : w.layers) out.insert(out.end(), l.items.begin(), l.items.end());
  return out;
}

}  // namespace engine
