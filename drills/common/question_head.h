#pragma once
// The question at the top of a geometry panel: node "Question" with its wrapped, left-aligned text
// at child 0, across the panel's width.
//
//   MakeQuestionHead(world, *parts.panel, 36, 90, 450, "赤い印の角の大きさは何度ですか。");
#include "engine/scene/engine.h"

namespace drills::geometry {

// `text` null leaves the text for the level to write.
engine::SceneObject& MakeQuestionHead(engine::Engine& world, engine::SceneObject& panel, int fontSize, float height,
                                      float y, const char* text = nullptr);

}  // namespace drills::geometry
