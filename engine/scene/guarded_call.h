#pragma once
// A component's method as a plain callable that does nothing once the component is gone, for
// actions handed to objects that may outlive it (dialog buttons, the curtain's callback).
//
//   box->ShowDialogBox("リセット", body, "リセット", "しない", engine::GuardedCall(*this, &CMenu::Yes));
#include <functional>

#include "engine/scene/handle.h"

namespace engine {

template <class T>
std::function<void()> GuardedCall(T& component, void (T::*method)()) {
  return [ref = engine::Ref<T>(&component), method] {
    if (T* c = ref.Get()) (c->*method)();
  };
}

}  // namespace engine
