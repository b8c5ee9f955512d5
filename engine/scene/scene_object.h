#pragma once
// A named scene object: active flag, parent and ordered children, transform, rect and components.
//
//   engine::SceneObject& panel = world.CreateUiObject("Panel", &canvas);
//   panel.SetSizeDelta({400, 300});
//   panel.AddComponent<engine::Image>().SetColor(engine::Color::Bytes(54, 4, 61));
//   panel.Child(0)->SetLocalScale({0, 0, 0});
//
// Ownership: the engine owns root objects, an object owns its children and components. Anyone else
// holds a Ref<SceneObject>.
//
// Transform: local position, Euler rotation (degrees; z first, then x, then y) and scale, about the
// object's origin, which for a UI object is its rect's pivot. World = parent world * local.
// World coordinates are canvas units of the reference resolution, origin at the screen centre,
// y up; z is data and does not affect drawing.
//
// UI objects ("rect" objects) place themselves in the parent's rect: the anchored position is the
// pivot's offset from the anchor reference point (the anchors interpolated by the pivot), and the
// rect's size is the size delta plus the anchors' span of the parent's size. The anchored position
// is what is stored, so a child anchored to its parent's top edge follows that edge when the parent
// is resized. Plain objects store their local position directly and have an empty rect.
//
// Every change to what decides drawing (activity, name, hierarchy, transform, rect, components)
// counts in the engine's draw revision (Engine::DrawRevision()); setting a value it already has
// does not.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"

namespace engine {

class Engine;

struct RectF {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner, relative to the pivot
};

class SceneObject final : public Tracked {
 public:
  SceneObject(Engine& world, std::string name, bool isRect);
  ~SceneObject() override;

  Engine& World() const { return *m_world; }
  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { Set(m_name, std::move(name)); }
  // The path from the root: names joined by "/", "[i]" after a name its earlier siblings share.
  std::string Path() const;

  bool ActiveSelf() const { return m_active; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active) { Set(m_active, active); }
  // Destroy() was called and the object goes at the end of the frame.
  bool IsPendingDestroy() const { return m_pendingDestroy; }

  // Hierarchy
  SceneObject* Parent() const { return m_parent; }
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  // Child by index, or null (quietly) when there is none.
  SceneObject* Child(int index) const;
  // First direct child of that name, or null.
  SceneObject* FindChild(std::string_view name) const;
  // Path of child names below this object, "a/b/c"; a name may end in "[i]" to pick the i-th of
  // the siblings that share it. Null when any step is missing.
  SceneObject* FindPath(std::string_view path) const;
  // The same, logging which step was missing (relative to this object) before returning null.
  SceneObject* GetPath(std::string_view path) const;
  // Descendant by child indices, {1, 0, 2}: child 1, its child 0, that one's child 2. A layout is
  // data, so a missing step is logged, "<lookingFrom>: <this path> has no child 1/0/2", before
  // null is returned.
  SceneObject* GetChildAt(std::initializer_list<int> indices, std::string_view lookingFrom = {}) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // Moves this object under `parent` (null: a root of the active scene), as its last child.
  // With worldPositionStays the world position, rotation and scale are kept (as far as an affine
  // parent allows); otherwise the local values are kept.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  bool IsAncestorOf(const SceneObject& other) const;
  // Visits this object and its descendants in hierarchy order (parent first).
  template <class F>
  void Walk(F&& visit);

  // Transform
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 Position() const;
  void SetPosition(Vec3 p);
  Vec3 LocalScale() const { return m_scale; }
  void SetLocalScale(Vec3 s) { Set(m_scale, s); }
  // The product of the local scales up to the root.
  Vec3 LossyScale() const;
  Vec3 LocalEulerAngles() const { return m_euler; }
  void SetLocalEulerAngles(Vec3 e) { Set(m_euler, e); }
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
  // World to local; with a flat (zero-scale) axis the other axes are still solved.
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Rect
  bool IsRect() const { return m_isRect; }
  Vec2 AnchoredPosition() const { return m_anchoredPosition; }
  void SetAnchoredPosition(Vec2 p) { Set(m_anchoredPosition, p); }
  Vec2 SizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(Vec2 s) { Set(m_sizeDelta, s); }
  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max) {
    Set(m_anchorMin, min);
    Set(m_anchorMax, max);
  }
  Vec2 Pivot() const { return m_pivot; }
  void SetPivot(Vec2 pivot) { Set(m_pivot, pivot); }
  // Offsets of the rect's lower-left and upper-right corners from their anchors.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);
  // Fills the parent: anchors at its corners and no offsets.
  void Stretch();
  Vec2 RectSize() const;
  RectF Rect() const;

  // Components
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
  // Attaches a component made elsewhere (a copy of another object's).
  Component& AttachCopy(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

 private:
  friend class Engine;
  Vec2 AnchorReference() const;
  Component& Attach(std::unique_ptr<Component> component);
  // Stores a value that decides what is drawn; a change counts in the engine's draw revision.
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Changed();
  }
  void Changed();

  Engine* m_world;  // not owned
  std::string m_name;
  bool m_isRect;
  bool m_active = true;
  bool m_pendingDestroy = false;
  SceneObject* m_parent = nullptr;  // not owned
  std::vector<std::unique_ptr<SceneObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;

  Vec3 m_localPosition;     // plain objects
  Vec2 m_anchoredPosition;  // rect objects, with m_localPosition.z as z
  Vec3 m_scale{1, 1, 1};
  Vec3 m_euler;
  Vec2 m_anchorMin{0.5f, 0.5f}, m_anchorMax{0.5f, 0.5f}, m_pivot{0.5f, 0.5f};
  Vec2 m_sizeDelta{100, 100};
};

template <class F>
void SceneObject::Walk(F&& visit) {
  visit(*this);
  for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->Walk(visit);
}

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : m_components)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : m_children) {
    if (!includeInactive && !child->ActiveSelf()) continue;
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<SceneObject*>(this)->Walk([&](SceneObject& o) {
    if (!includeInactive && !o.ActiveInHierarchy()) return;
    for (const auto& c : o.m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  });
  return out;
}

}  // namespace engine
