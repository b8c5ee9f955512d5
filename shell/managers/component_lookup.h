#pragma once
// Loud lookups of the components a manager's own layout should carry (children are reached with
// the engine's SceneObject::GetChildAt, which is loud too).
//
//   auto* text = shell::Need<engine::Text>(Object().GetChildAt({1, 0}, "CStarUnlockManager"),
//                                          "CStarUnlockManager", "Text");
//
// A scene layout is data, so a manager that meets a malformed one logs what was missing (who
// looked, from where) and carries on with null. A null object is passed through quietly: the
// step that produced it has already said so.
#include <string_view>

#include "engine/scene/scene_object.h"

namespace shell {

void LogMissing(std::string_view who, const engine::SceneObject& where, std::string_view what);

// The component T of `object`, or null (logged as lacking `typeName`).
template <class T>
T* Need(const engine::SceneObject* object, std::string_view who, std::string_view typeName) {
  if (!object) return nullptr;
  T* found = object->GetComponent<T>();
  if (!found) LogMissing(who, *object, typeName);
  return found;
}

}  // namespace shell
