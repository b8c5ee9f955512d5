#pragma once
// A behaviour on a scene object, with the engine's lifecycle hooks.
//
//   class CSpinner : public engine::Component {
//    public:
//     void OnStart() override { Invoke("Turn", 0.5f); }           // delayed call by method name
//     void Turn() { ... }
//     const engine::MethodTable* Methods() const override {
//       static const auto table = engine::MakeMethods<CSpinner>({{"Turn", &CSpinner::Turn}});
//       return &table;
//     }
//   };
//
// Lifecycle (see engine.h for the frame):
// - OnCreate runs inside AddComponent, or, while an object tree is being built (a scene load, a
//   template instantiation), once the whole tree exists, in the order the components were added.
// - OnStart runs once, at the start of the first frame in which the object is active, before the
//   object's first OnUpdate; an object at scale 0 still starts.
// - OnUpdate runs every frame while the object is active in the hierarchy and the component enabled;
//   a component that does not override it is not called again after the first time.
// - OnGui runs once per input event of the frame (the back key arrives as Escape, code 27).
// - OnDestroy runs when the object (or an ancestor) is destroyed, at the end of the frame.
// Delayed calls and tweens bound to a component or its object never fire after it is destroyed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/handle.h"

namespace engine {

class SceneObject;
class Engine;

enum class GuiEventType { KeyDown, KeyUp, PointerDown, PointerUp, PointerMove };

struct GuiEvent {
  GuiEventType type;
  int keyCode = 0;     // KeyDown/KeyUp: 27 is Escape, the back key
  float x = 0, y = 0;  // pointer events: screen pixels, origin top left
  static constexpr int kEscape = 27;
  bool IsBackKeyDown() const { return type == GuiEventType::KeyDown && keyCode == kEscape; }
};

// A pointer event that reached an object: where it happened, in screen pixels (origin top left).
struct PointerEvent {
  float x = 0, y = 0;
};

class Component;

// What the draw list and the painter ask of every component of every object each frame, answered
// without a cast (a failed cast compares type names).
enum class ComponentRole : unsigned char { Other, Canvas, CanvasGroup, Image, Text, Line, Particles, Box };

using MethodTable = std::map<std::string, std::function<void(Component&)>, std::less<>>;

template <class T>
MethodTable MakeMethods(std::initializer_list<std::pair<const char*, void (T::*)()>> methods) {
  MethodTable table;
  for (const auto& entry : methods) {
    void (T::*method)() = entry.second;
    table.emplace(entry.first, [method](Component& c) { (static_cast<T&>(c).*method)(); });
  }
  return table;
}

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;
  // Copies the state, not the owner: the copy belongs to no object until attached.
  Component(const Component& o) : Tracked(o), m_enabled(o.m_enabled) {}
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *m_object; }
  // False for a copy that no object holds yet.
  bool Attached() const { return m_object != nullptr; }
  Engine& World() const;
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    NoteDrawChange();
  }
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  virtual void OnCreate() {}
  virtual void OnStart() {}
  // An override need not call this one: it only tells the engine there is nothing to update.
  virtual void OnUpdate() { m_updates = false; }
  virtual void OnGui(const GuiEvent&) {}
  virtual void OnDestroy() {}

  // Pointer events (hit_test.h): a press goes to the nearest object, from the hit graphic up, with
  // a component that handles pointer events; its release goes to the same object wherever the
  // pointer is, and a click follows when the release is over that object again.
  virtual bool HandlesPointer() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

  // Draws something (the renderer and the hit test look at these).
  virtual bool Draws() const { return false; }
  // Which of the drawing and canvas types this is (each of them final).
  virtual ComponentRole Role() const { return ComponentRole::Other; }
  // A copy of this component's state for a copied object; null when the type cannot be copied
  // (the copy then lacks it and the engine logs that).
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // The methods that delayed calls can name.
  virtual const MethodTable* Methods() const { return nullptr; }
  // The type's name for logs and dumps.
  virtual std::string_view TypeName() const { return "Component"; }

  // Calls the named method after `seconds`; an unknown name is logged and ignored.
  void Invoke(std::string_view method, float seconds);
  // Calls `fn` after `seconds`, unless this component is destroyed first.
  void InvokeCall(std::function<void()> fn, float seconds);
  // Cancels this component's pending delayed calls.
  void CancelInvoke();
  bool IsInvoking() const;

 protected:
  // What a drawing component changed that decides its pixels counts in its engine's draw revision
  // (Engine::DrawRevision()); a component no object holds has none.
  void NoteDrawChange() const;
  // Stores a value that decides what is drawn, noting the change when it differs.
  template <class T>
  void SetDrawn(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    NoteDrawChange();
  }

 private:
  friend class SceneObject;
  friend class Engine;
  SceneObject* m_object = nullptr;  // not owned: the object owns this component
  bool m_enabled = true;
  bool m_started = false;
  bool m_updates = true;  // false once the base OnUpdate ran
};

}  // namespace engine
