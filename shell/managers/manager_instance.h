#pragma once
// The static Instance() accessors of the managers, in their two kinds.
//
//   return shell::KeptInstance(m_SoundManager, "SoundManager", [](engine::SceneObject& o) -> CSoundManeger& { ... });
//   return shell::SceneInstance(m_StarUnlockManager, [] { engine::LogInfo("..."); });
//
// Both return the cached component while it lives; a cached one that died with its scene counts
// as missing, and the next call looks again.
#include "engine/scene/engine.h"

namespace shell {

// A manager for the whole run: found by type, else made on a new object `name` (by `make`, which
// adds the component) that survives scene loads. Never null.
template <class T, class Make>
T* KeptInstance(engine::Ref<T>& cache, const char* name, Make make) {
  if (T* cached = cache.Get()) return cached;
  engine::Engine& world = engine::Engine::Current();
  T* found = world.FindComponent<T>();
  if (!found) {
    engine::SceneObject& holder = world.CreateObject(name);
    found = &make(holder);
    world.KeepAcrossLoads(holder);
  }
  cache = found;
  return found;
}

// A manager of one scene: found by type, never made; `missing` reports its absence. Null then.
template <class T, class Missing>
T* SceneInstance(engine::Ref<T>& cache, Missing missing) {
  if (T* cached = cache.Get()) return cached;
  T* found = engine::Engine::Current().FindComponent<T>();
  if (!found) {
    missing();
    return nullptr;
  }
  cache = found;
  return found;
}

}  // namespace shell
