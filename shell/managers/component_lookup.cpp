/*
 * Builds the error line for a failed component lookup from the searcher, the object's path and the
 * missing type.
 */
#include "shell/managers/component_lookup.h"

#include <string>

#include "engine/platform/log.h"

namespace shell {

void LogMissing(std::string_view who, const engine::SceneObject& where, std::string_view what) {
  engine::LogError(std::string(who) + ": " + where.Path() + " has no " + std::string(what));
}

}  // namespace shell
