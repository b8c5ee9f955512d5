/*
 * Flattens the scene into one list of draw items. Build gives each root with an enabled canvas its
 * own layer and sets the other roots aside for the main layer. Visit fills a layer depth first,
 * handing matrix, alpha, hit flag and clip down by value, so one branch can't affect its siblings.
 * The layers are then sorted and joined; the list belongs to the builder and is overwritten by its
 * next Build.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/line_renderer.h"

namespace engine {

// A scale of zero or less becomes 1, because the mapping back to world units divides by it.
ScreenMapping MappingFor(Engine& world, float pixelsPerUnit) {
  return {static_cast<float>(world.App().ScreenWidth()), static_cast<float>(world.App().ScreenHeight()),
          pixelsPerUnit > 0 ? pixelsPerUnit : 1};
}

namespace {

// The clip is the upright box around the four transformed corners, so a rotated rect clips to more
// than its own area: a 100 unit square turned 45 degrees gives a box about 141 pixels wide at
// scale 1.
ScreenRect ClipOf(Engine& world, const SceneObject& o, const Affine& m, float ppu) {
  const ScreenMapping map = MappingFor(world, ppu);
  const RectF r = o.Rect();
  const Vec3 corners[4] = {m.Apply({r.x, r.y, 0}), m.Apply({r.x + r.width, r.y, 0}), m.Apply({r.x, r.y + r.height, 0}),
                           m.Apply({r.x + r.width, r.y + r.height, 0})};
  // Starts inside out, so the first corner replaces all four bounds.
  ScreenRect s{1e30f, 1e30f, -1e30f, -1e30f};
  for (const Vec3& c : corners) {
    s.x0 = std::min(s.x0, map.ToScreenX(c.x));
    s.x1 = std::max(s.x1, map.ToScreenX(c.x));
    s.y0 = std::min(s.y0, map.ToScreenY(c.y));
    s.y1 = std::max(s.y1, map.ToScreenY(c.y));
  }
  return s;
}

// The object's first component of the role, as GetComponent<T>() finds it but without its casts:
// the walk asks this of every object each frame.
template <class T>
const T* First(const SceneObject& o, ComponentRole role) {
  for (const auto& c : o.Components())
    if (c->Role() == role) return static_cast<const T*>(c.get());
  return nullptr;
}

bool BeneathSiblings(const SceneObject& o) {
  const LineRenderer* line = First<LineRenderer>(o, ComponentRole::Line);
  return line && line->DrawsBeneathSiblings();
}

}  // namespace

// Returns an index, not a reference, because adding a later layer may move the vector's storage.
// Clearing the items of a reused layer keeps their capacity.
size_t DrawListBuilder::AddLayer(int sortOrder) {
  if (m_used == m_layers.size()) m_layers.push_back({});
  Layer& l = m_layers[m_used];
  l.sortOrder = sortOrder;
  l.items.clear();
  return m_used++;
}

void DrawListBuilder::Visit(SceneObject& o, const Affine& parent, float alpha, bool hittable, bool clipped,
                            ScreenRect clip, float ppu, size_t layer) {
  if (!o.ActiveSelf()) return;
  const Vec3 s = o.LocalScale();
  if (s.x == 0 || s.y == 0) return;
  const Affine m = parent * o.LocalMatrix();
  // A disabled group changes nothing. Once hittable is false, no group further down can turn it
  // back on.
  if (const CanvasGroup* g = First<CanvasGroup>(o, ComponentRole::CanvasGroup); g && g->Enabled()) {
    alpha *= g->Alpha();
    if (!g->BlocksRaycasts()) hittable = false;
  }
  // Clipping applies to nested canvases only; the setting on a root has no effect here.
  if (const Canvas* c = First<Canvas>(o, ComponentRole::Canvas); c && c->Enabled() && o.Parent()) {
    if (c->Clips()) {
      const ScreenRect mine = ClipOf(*m_world, o, m, ppu);
      // Nested clips intersect. Spans 0 to 100 and 150 to 200 give x0 150 and x1 100, a rect that
      // contains no point.
      clip = clipped ? ScreenRect{std::max(clip.x0, mine.x0), std::max(clip.y0, mine.y0), std::min(clip.x1, mine.x1),
                                  std::min(clip.y1, mine.y1)}
                     : mine;
      clipped = true;
    }
  }
  // An object's own drawables go in before its children's, so children paint over it.
  for (const auto& comp : o.Components())
    if (comp->Draws() && comp->Enabled())
      m_layers[layer].items.push_back({&o, comp.get(), m, alpha, ppu, hittable, clipped, clip});
  // Lines that draw beneath their siblings first, then the rest in hierarchy order (the second
  // pass asks again only when the first found any).
  bool beneath = false;
  for (int i = 0; i < o.ChildCount(); ++i) {
    SceneObject& child = *o.Child(i);
    if (!BeneathSiblings(child)) continue;
    beneath = true;
    Visit(child, m, alpha, hittable, clipped, clip, ppu, layer);
  }
  for (int i = 0; i < o.ChildCount(); ++i) {
    SceneObject& child = *o.Child(i);
    if (!beneath || !BeneathSiblings(child)) Visit(child, m, alpha, hittable, clipped, clip, ppu, layer);
  }
}

const std::vector<DrawItem>& DrawListBuilder::Build(Engine& world) {
  m_world = &world;
  m_used = 0;
  m_outside.clear();
  // SIZE_MAX means no main layer yet; the first enabled root canvas named "Canvas" claims it.
  size_t mainLayer = SIZE_MAX;
  auto visitRoot = [&](SceneObject& root) {
    const Canvas* canvas = root.GetComponent<Canvas>();
    if (!canvas || !canvas->Enabled()) {
      m_outside.push_back(&root);
      return;
    }
    const size_t layer = AddLayer(canvas->SortOrder());
    if (root.Name() == "Canvas" && mainLayer == SIZE_MAX) mainLayer = layer;
    Visit(root, Affine{}, 1, true, false, {}, canvas->ScaleFactor(), layer);
  };
  world.ForEachRoot(visitRoot);
  // These roots are visited after all canvases, so their items land on top of the main canvas's
  // own. With no main canvas they get a new layer of sort order 0.
  if (!m_outside.empty()) {
    if (mainLayer == SIZE_MAX) mainLayer = AddLayer(0);
    const float ppu = MainPixelsPerUnit(world);
    for (SceneObject* root : m_outside) Visit(*root, Affine{}, 1, true, false, {}, ppu, mainLayer);
  }
  m_order.clear();
  for (size_t i = 0; i < m_used; ++i) m_order.push_back(i);
  // Layers are made in hierarchy order: the stable sort keeps it among equal sort orders.
  std::stable_sort(m_order.begin(), m_order.end(),
                   [this](size_t a, size_t b) { return m_layers[a].sortOrder < m_layers[b].sortOrder; });
  m_items.clear();
  for (size_t i : m_order) m_items.insert(m_items.end(), m_layers[i].items.begin(), m_layers[i].items.end());
  return m_items;
}

// Returns a copy, since the builder and its storage end with this call.
std::vector<DrawItem> BuildDrawList(Engine& world) {
  DrawListBuilder builder;
  return builder.Build(world);
}

}  // namespace engine
