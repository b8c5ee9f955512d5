/*
 * Holds the parts of a component that need its object or engine: draw-change notes, the active
 * check and delayed calls. Invoke() looks a method up by name and hands it to InvokeCall(), which
 * queues a timer item under this component's id; CancelInvoke() and IsInvoking() ask the timers by
 * that same id.
 */
#include "engine/scene/component.h"

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/time/timer_item.h"

namespace engine {

Engine& Component::World() const { return m_object->World(); }

void Component::NoteDrawChange() const {
  if (m_object) m_object->World().NoteDrawChange();
}

bool Component::IsActiveAndEnabled() const { return m_enabled && m_object && m_object->ActiveInHierarchy(); }

void Component::InvokeCall(std::function<void()> fn, float seconds) {
  Engine& world = World();
  auto call = std::make_shared<detail::DelayedCall>();
  call->duration = seconds;
  call->links.push_back(Id());
  call->invokeOwner = Id();
  call->onComplete = std::move(fn);
  world.Timers().Add(std::move(call), world.Clock().Frame());
}

void Component::Invoke(std::string_view method, float seconds) {
  const MethodTable* table = Methods();
  // A type without a table gets an empty iterator, which must not be compared; the null test below
  // therefore comes first.
  auto it = table ? table->find(method) : MethodTable::const_iterator{};
  if (!table || it == table->end()) {
    LogError(std::string("Invoke: ") + std::string(TypeName()) + " has no method named \"" + std::string(method) +
             "\"");
    return;
  }
  auto fn = it->second;
  // The raw this relies on the timer dropping the call once the component is destroyed.
  InvokeCall([this, fn] { fn(*this); }, seconds);
}

void Component::CancelInvoke() { World().Timers().CancelInvokes(Id()); }

bool Component::IsInvoking() const { return World().Timers().HasInvokes(Id()); }

}  // namespace engine
