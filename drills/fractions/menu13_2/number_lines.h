#pragma once
// What the levels of unit 13_2 share: the table of equal fractions that levels 1 and 3 ask from,
// and the hint's number lines, one per fraction of the question.
//
//   drills::menu13_2::BuildNumberLine(world, question, "Line1", {0, 110});   // child i of `question`
//   drills::menu13_2::DrawNumberLines(*panel.GetChildAt({1}), 1, {c, d}, {a, b});
//
// A number line is a tick-scale figure (tick_scale.h): its bar, the line with "0" and "1" at its
// ends, its ticks and, at child 3, its label, which stands above the bar's end on line 1 and below
// it on line 2.
#include <array>
#include <span>
#include <vector>

#include "engine/scene/engine.h"

namespace drills::menu13_2 {

// {a, b, c, d} with a/b = c/d.
using EqualFractions = std::array<int, 4>;
inline constexpr EqualFractions kEqualFractions[] = {{1, 2, 2, 4}, {1, 2, 3, 6}, {1, 2, 4, 8}, {1, 2, 5, 10},
                                                     {1, 3, 2, 6}, {1, 3, 3, 9}, {1, 4, 2, 8}};

struct Fraction {
  int numerator, denominator;
};

engine::SceneObject& BuildNumberLine(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                     engine::Vec2 at);
// Draws the two lines that are children `first` and `first` + 1 of `parent`.
void DrawNumberLines(engine::SceneObject& parent, int first, Fraction line1, Fraction line2);
// Shows or hides them.
void ShowNumberLines(engine::SceneObject& parent, int first, bool shown);

}  // namespace drills::menu13_2
