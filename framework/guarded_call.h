#pragma once
// A callback for a manager or a tween that calls a component's method only while the component
// still exists, so a callback arriving after its scene is gone does nothing.
//
//   curtain->FadeOutScreen(framework::GuardedCall(*this, &Controller::FadeOutAnimationComplete), ...);
#include <functional>

#include "engine/scene/handle.h"

namespace framework {

template <class T>
std::function<void()> GuardedCall(T& component, void (T::*method)()) {
  engine::Ref<T> self(component);
  return [self, method] {
    if (T* live = self.Get()) (live->*method)();
  };
}

}  // namespace framework
