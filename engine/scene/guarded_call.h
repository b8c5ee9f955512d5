#pragma once
// A callback into a component, as a plain callable that does nothing once the component is gone.
//
//   engine::Tween::MoveY(topBar, 800, 0.7f).OnComplete(engine::GuardedCall(*this, &CMenu::Leave));
//   box->ShowDialogBox("リセット", body, "リセット", "しない", engine::GuardedCall(*this, &CMenu::Yes));
//   tween.OnUpdate(engine::GuardedCall(*this, [this, line] { Follow(line); }));
//
// The one rule for callbacks: a tween lives as long as its target (the object it changes, or the
// owner given to Tween::Value and Tween::DelayedCall) and dies with nothing else. Its callbacks,
// and the actions handed to other objects (a dialog's buttons, the curtain), are plain callables;
// one that calls into a component that may be gone before it runs is made here. When that
// component is gone the callback does nothing, and the tween around it still plays to its end.
// A callback into a component on the tween's target (or on an ancestor of it) needs no guard.
#include <functional>
#include <utility>

#include "engine/scene/handle.h"

namespace engine {

template <class T>
std::function<void()> GuardedCall(T& component, void (T::*method)()) {
  return [ref = Ref<T>(&component), method] {
    if (T* c = ref.Get()) (c->*method)();
  };
}

// `call` runs only while `guard` lives.
template <class F>
std::function<void()> GuardedCall(const Tracked& guard, F call) {
  return [id = guard.Id(), call = std::move(call)]() mutable {
    if (Tracked::Resolve(id)) call();
  };
}

}  // namespace engine
