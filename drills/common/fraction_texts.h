#pragma once
// Scene pieces of the fraction drills: a fraction written in one stacked text ("3\r\n5") over a
// fraction bar of its own, with the whole part of a mixed number as a text of its own to its left.
//
//   engine::SceneObject& f = drills::MakeFractionText(world, expression, "First", 60, {-200, 250}, true);
//   // f's text takes the fraction part; f.Child(0) the whole part; the bar is the last child
//
// The bar is a picture centred on the text, between its two lines; it takes no presses. The code of
// a level writes the texts and never the bar.
#include <string>

#include "engine/scene/engine.h"

namespace drills {

engine::SceneObject& MakeFractionText(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                      int fontSize, engine::Vec2 at, bool wholePart = false);
// The fraction bar alone, as between two answer cells.
engine::SceneObject& MakeFractionBar(engine::Engine& world, engine::SceneObject& parent, float width, engine::Vec2 at);
// Two short upright bars, kUprightEqualsHeight tall: "equals" read from top to bottom, between a
// number and its other form below.
inline constexpr float kUprightEqualsHeight = 30;
engine::SceneObject& MakeUprightEquals(engine::Engine& world, engine::SceneObject& parent, engine::Vec2 at);

}  // namespace drills
