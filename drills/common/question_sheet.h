#pragma once
// The white sheet behind a number drill's question (panel child 0), and its caption. The sheet is
// 600 units wide, so it and what stands on it fit the narrowest canvas of a 9:21 screen
// (ui::kNarrowestCanvasWidth); it reaches from under the level's bar down to the keys.
//
//   engine::SceneObject& sheet = drills::numbers::MakeQuestionSheet(world, panel);
//   drills::numbers::AddSheetCaption(world, sheet, "つぎの計算をしましょう。");   // sheet child 0
#include "engine/scene/engine.h"

namespace drills::numbers {

inline constexpr float kSheetWidth = 600;
inline constexpr float kSheetTextWidth = kSheetWidth - 40;

engine::SceneObject& MakeQuestionSheet(engine::Engine& world, engine::SceneObject& panel);
// A one-line caption at the sheet's top, left-aligned.
engine::SceneObject& AddSheetCaption(engine::Engine& world, engine::SceneObject& sheet, const char* text);

}  // namespace drills::numbers
