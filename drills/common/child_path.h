#pragma once
// Reaching a panel's objects by child index, as the drill layouts are given ("1/1/0/1").
//
//   drills::SetTextAt(panel, {1, 0, 0}, drills::Spaced(74));
//   std::string cell = drills::TextAt(panel, {2, 0, 0});
//
// A missing step or a missing text is a fault of the panel's layout: it is logged with the path
// and the call does nothing (TextAt reads "").
#include <initializer_list>
#include <string>

#include "engine/scene/scene_object.h"

namespace drills {

void SetTextAt(const engine::SceneObject& root, std::initializer_list<int> path, const std::string& text);
std::string TextAt(const engine::SceneObject& root, std::initializer_list<int> path);
// Sets the local scale of the child at `path` to (s, s, s) at once.
void SetScaleAt(const engine::SceneObject& root, std::initializer_list<int> path, float s);
// Of the first `count` children of `parent` (one group per kind of question), child `shown` at
// scale 1 and the others at scale 0, at once.
void ShowOnlyChild(const engine::SceneObject& parent, int shown, int count);

}  // namespace drills
