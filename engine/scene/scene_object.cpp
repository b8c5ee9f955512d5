/*
 * Keeps the tree of scene objects, in which a parent owns its children and an object owns its
 * components. World matrices, rect sizes and the positions of rects are worked out on demand by
 * walking up the parents, so a change to a parent shows in its subtree without any update pass.
 * Roots have no parent and are held by the engine, which is asked for them when siblings are
 * counted or an object moves.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/path.h"

namespace engine {

SceneObject::SceneObject(Engine& world, std::string name, bool isRect)
    : m_world(&world), m_name(std::move(name)), m_isRect(isRect) {
  if (!isRect) m_sizeDelta = {0, 0};
}

SceneObject::~SceneObject() {
  // Children first, then components, so a component's destructor never sees a half-gone subtree.
  m_children.clear();
  m_components.clear();
}

std::string SceneObject::Path() const {
  std::string step = m_name;
  std::vector<const SceneObject*> peers;
  if (m_parent) {
    for (const auto& c : m_parent->m_children) peers.push_back(c.get());
  } else {
    for (SceneObject* r : World().Roots()) peers.push_back(r);
  }
  // Counts as FindPath does, among equal names only: of the siblings "a", "b", "a" the last
  // becomes "a[1]", and "b" gets no index.
  int sameBefore = 0, same = 0;
  for (const SceneObject* p : peers) {
    if (p->m_name != m_name) continue;
    if (p == this) sameBefore = same;
    ++same;
  }
  if (same > 1) step += "[" + std::to_string(sameBefore) + "]";
  return m_parent ? m_parent->Path() + "/" + step : step;
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->m_parent)
    if (!o->m_active) return false;
  return true;
}

SceneObject* SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return m_children[static_cast<size_t>(index)].get();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& c : m_children)
    if (c->m_name == name) return c.get();
  return nullptr;
}

// An empty path gives this object itself, and the first step that matches nothing ends the search
// with null.
SceneObject* SceneObject::FindPath(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    std::string_view name;
    int index = 0;
    SplitPathStep(step, name, index);
    const SceneObject* next = nullptr;
    int seen = 0;
    for (const auto& c : current->m_children) {
      if (c->m_name != name) continue;
      if (seen++ == index) {
        next = c.get();
        break;
      }
    }
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

SceneObject* SceneObject::GetPath(std::string_view path) const {
  SceneObject* found = FindPath(path);
  if (!found) LogError("Node not found: " + std::string(path) + " (relative to " + Path() + ")");
  return found;
}

SceneObject* SceneObject::GetChildAt(std::initializer_list<int> indices, std::string_view lookingFrom) const {
  const SceneObject* current = this;
  for (int index : indices) {
    current = current->Child(index);
    if (!current) {
      const std::string who = lookingFrom.empty() ? std::string() : std::string(lookingFrom) + ": ";
      // Logs the whole list of indices from this object, not just the step that failed.
      LogError(who + Path() + " has no child " + IndexPath(indices));
      return nullptr;
    }
  }
  return const_cast<SceneObject*>(current);
}

// A root's index is its place in Roots(), which runs through the scene's roots and then the kept
// ones; 0 also stands for an object not found there.
int SceneObject::SiblingIndex() const {
  if (!m_parent) {
    const auto roots = World().Roots();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i] == this) return static_cast<int>(i);
    return 0;
  }
  for (size_t i = 0; i < m_parent->m_children.size(); ++i)
    if (m_parent->m_children[i].get() == this) return static_cast<int>(i);
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  // Roots keep their order; only children can be moved among their siblings.
  if (!m_parent) return;
  auto& list = m_parent->m_children;
  const int from = SiblingIndex();
  // The index is the place after the move: in a, b, c, d, moving a to 2 gives b, c, a, d. Clamping
  // lets callers pass numbers beyond either end.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == from) return;
  auto self = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
  Changed();
}

void SceneObject::SetAsLastSibling() {
  if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()) - 1);
}

bool SceneObject::IsAncestorOf(const SceneObject& other) const {
  for (const SceneObject* o = other.m_parent; o; o = o->m_parent)
    if (o == this) return true;
  return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  // A cycle would make the object own itself through its children, and the walks up the parents
  // would never end.
  if (parent == this || (parent && IsAncestorOf(*parent))) {
    LogError("SetParent: " + m_name + " cannot be moved under itself");
    return;
  }
  // Both values depend on the old chain of parents, so they are read before the object leaves it.
  const Vec3 worldPos = Position();
  const Vec3 lossy = LossyScale();
  std::unique_ptr<SceneObject> self = World().Detach(*this);
  if (!self) return;
  SceneObject* raw = self.get();
  Changed();
  if (parent) {
    raw->m_parent = parent;
    parent->m_children.push_back(std::move(self));
  } else {
    World().RootListOf(*raw).push_back(std::move(self));
  }
  if (worldPositionStays) {
    // An object's own scale does not move its own origin, so the position can be set before the
    // scale.
    raw->SetPosition(worldPos);
    if (parent) {
      const Vec3 ps = parent->LossyScale();
      // A world scale of 2 under a parent of 0.5 becomes a local 4. Under a parent scale of 0 no
      // local value could restore it, so the world value is kept as the local one.
      auto div = [](float a, float b) { return b == 0 ? a : a / b; };
      raw->Set(raw->m_scale, {div(lossy.x, ps.x), div(lossy.y, ps.y), div(lossy.z, ps.z)});
    } else {
      raw->Set(raw->m_scale, lossy);
    }
  }
}

// Gives the offset from the parent's pivot to the anchor point, with this object's pivot choosing
// the point between spread anchors. In a parent 720 wide with pivot 0.5, both anchors at x = 1
// give (1 - 0.5) * 720 = 360. A parent that is not a rect has size 0, so the offset is 0.
Vec2 SceneObject::AnchorReference() const {
  if (!m_parent) return {};
  const Vec2 size = m_parent->RectSize();
  const Vec2 pp = m_parent->m_pivot;
  const Vec2 anchor{Lerp(m_anchorMin.x, m_anchorMax.x, m_pivot.x), Lerp(m_anchorMin.y, m_anchorMax.y, m_pivot.y)};
  return {(anchor.x - pp.x) * size.x, (anchor.y - pp.y) * size.y};
}

Vec3 SceneObject::LocalPosition() const {
  if (!m_isRect) return m_localPosition;
  const Vec2 ref = AnchorReference();
  return {ref.x + m_anchoredPosition.x, ref.y + m_anchoredPosition.y, m_localPosition.z};
}

void SceneObject::SetLocalPosition(Vec3 p) {
  if (!m_isRect) {
    Set(m_localPosition, p);
    return;
  }
  const Vec2 ref = AnchorReference();
  // A rect keeps x and y relative to its anchors and only z in m_localPosition, mirroring
  // LocalPosition().
  Set(m_anchoredPosition, {p.x - ref.x, p.y - ref.y});
  Set(m_localPosition.z, p.z);
}

Vec3 SceneObject::Position() const { return WorldMatrix().Translation(); }

void SceneObject::SetPosition(Vec3 p) { SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(p) : p); }

// Multiplies the scales axis by axis and leaves rotations out, so under a rotated parent it is not
// the exact world scale.
Vec3 SceneObject::LossyScale() const {
  Vec3 s = m_scale;
  for (const SceneObject* o = m_parent; o; o = o->m_parent)
    s = {s.x * o->m_scale.x, s.y * o->m_scale.y, s.z * o->m_scale.z};
  return s;
}

Affine SceneObject::LocalMatrix() const { return Affine::Trs(LocalPosition(), m_euler, m_scale); }

Affine SceneObject::WorldMatrix() const {
  Affine m = LocalMatrix();
  // Each parent goes on the left, so a point passes through the innermost transform first.
  for (const SceneObject* o = m_parent; o; o = o->m_parent) m = o->LocalMatrix() * m;
  return m;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  const Affine m = WorldMatrix();
  Affine inv;
  if (m.Inverse(inv)) return inv.Apply(world);
  // A flat axis (a scale of 0, often z): solve x and y on their own, keep z.
  const float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1];
  // Cramer's rule on the x and y part. With scale (2, 2, 0) and the object at x = 10, world x = 30
  // gives 2 * 20 / 4 = 10. If this part is flat too, only the z offset is returned.
  const float det = a * d - b * c;
  const float x = world.x - m.m[0][3], y = world.y - m.m[1][3];
  if (std::fabs(det) < 1e-12f) return {0, 0, world.z - m.m[2][3]};
  return {(d * x - b * y) / det, (-c * x + a * y) / det, world.z - m.m[2][3]};
}

Vec2 SceneObject::RectSize() const {
  if (!m_isRect) return {};
  Vec2 size = m_sizeDelta;
  // m_sizeDelta is added to the span between the anchors: anchors 0 and 1 in a parent 720 wide
  // with a delta of -40 give 680. When the anchors coincide the parent's size has no effect, and
  // the recursion stops here.
  if (m_parent && (m_anchorMin.x != m_anchorMax.x || m_anchorMin.y != m_anchorMax.y)) {
    const Vec2 ps = m_parent->RectSize();
    size.x += (m_anchorMax.x - m_anchorMin.x) * ps.x;
    size.y += (m_anchorMax.y - m_anchorMin.y) * ps.y;
  }
  return size;
}

RectF SceneObject::Rect() const {
  const Vec2 s = RectSize();
  return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

// The lower left corner measured from the minimum anchor; the parent's size cancels out, so it
// isn't needed.
Vec2 SceneObject::OffsetMin() const {
  return {m_anchoredPosition.x - m_sizeDelta.x * m_pivot.x, m_anchoredPosition.y - m_sizeDelta.y * m_pivot.y};
}

Vec2 SceneObject::OffsetMax() const {
  return {m_anchoredPosition.x + m_sizeDelta.x * (1 - m_pivot.x),
          m_anchoredPosition.y + m_sizeDelta.y * (1 - m_pivot.y)};
}

void SceneObject::SetOffsetMin(Vec2 offset) {
  // The opposite corner is read first because it must stay put. With pivot 0.5, width 100 and
  // position 0, moving the minimum x from -50 to -30 gives width 80 and position 10, so the
  // maximum stays 50. The position uses the new size and has to be set after it.
  const Vec2 max = OffsetMax();
  Set(m_sizeDelta, {max.x - offset.x, max.y - offset.y});
  Set(m_anchoredPosition, {offset.x + m_sizeDelta.x * m_pivot.x, offset.y + m_sizeDelta.y * m_pivot.y});
}

void SceneObject::SetOffsetMax(Vec2 offset) {
  const Vec2 min = OffsetMin();
  Set(m_sizeDelta, {offset.x - min.x, offset.y - min.y});
  Set(m_anchoredPosition, {min.x + m_sizeDelta.x * m_pivot.x, min.y + m_sizeDelta.y * m_pivot.y});
}

// Anchors on the parent's corners with no extra size make the rect match the parent's for whatever
// pivot it has.
void SceneObject::Stretch() {
  Set(m_anchorMin, {0, 0});
  Set(m_anchorMax, {1, 1});
  Set(m_sizeDelta, {0, 0});
  Set(m_anchoredPosition, {0, 0});
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  // The owner is set before Track(), so the engine never receives a component without its object.
  // The reference stays valid after the move because only the owning pointer changes hands.
  component->m_object = this;
  Component& ref = *component;
  m_components.push_back(std::move(component));
  Changed();
  World().Track(ref);
  return ref;
}

void SceneObject::Changed() { m_world->NoteDrawChange(); }

}  // namespace engine
