/*
 * Turns a failed scene lookup into one error line that names the searcher, the path searched from
 * and the missing item, and hands the null back to the caller.
 */
#include "shell/managers/child_lookup.h"

#include <string>

#include "engine/platform/log.h"

namespace shell {

void LogMissing(std::string_view who, const engine::SceneObject& where, std::string_view what) {
  engine::LogError(std::string(who) + ": " + where.Path() + " has no " + std::string(what));
}

engine::SceneObject* ChildAt(const engine::SceneObject* parent, int index, std::string_view who) {
  if (!parent) return nullptr;
  engine::SceneObject* child = parent->Child(index);
  if (!child) LogMissing(who, *parent, "child " + std::to_string(index));
  return child;
}

}  // namespace shell
