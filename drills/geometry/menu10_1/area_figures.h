#pragma once
// The figures of unit 10_1 as data, with the pictures drawn from them: the fifteen square-counting
// pictures "Object/Menseki_1_1" to "Object/Menseki_1_15" (cells of a 1 cm grid), and the six
// composite figures of level 3, whose corners and labelled sides are written in their side
// lengths L0 to L5, so one outline serves every draw.
//
//   const auto& cells = MensekiCells()[11];                  // picture 12: a staircase of 10 squares
//   std::vector<engine::Vec2> v = Outline(CompositeFigures()[4], {10, 10, 5, 5, 5, 5});
//
// Outlines run counter-clockwise; a label's segment is an edge of the outline or, where a side is
// made of two edges, a dimension line beside it.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/engine.h"

namespace drills::menu10_1 {

struct Cell {
  int column, row;  // from the lower-left square
};
// The squares of each picture, in picture order; MensekiPicture(i) is "Object/Menseki_1_<i + 1>".
const std::array<std::vector<Cell>, 15>& MensekiCells();
std::string MensekiPicture(int index);
inline constexpr int kGridColumns = 7, kGridRows = 5;  // every picture's grid

using Sides = std::array<int, 6>;
// A coordinate as a sum of the sides with whole coefficients.
using Length = std::array<int, 6>;
struct Corner {
  Length x, y;
};
struct CompositeFigure {
  std::vector<Corner> corners;
  std::array<std::array<Corner, 2>, 6> labelled;  // label i + 1 names the segment of side Li
  Sides drawnWith;                                // the sides the fixed drawing is made with
  std::array<bool, 6> labelInside{};              // a label that stands inside, off a crowded notch
};
const std::array<CompositeFigure, 6>& CompositeFigures();
float Evaluate(const Length& l, const Sides& sides);
std::vector<engine::Vec2> Outline(const CompositeFigure& f, const Sides& sides);

void RegisterAreaPictures();
// Level 3's figure `t` as the next child of `parent`: the outline (child 0) and the six label
// texts (children 1 to 6) beside their segments.
engine::SceneObject& MakeCompositeFigure(engine::Engine& world, engine::SceneObject& parent, int t);
// Level 2's figures: a rectangle or a square picture with its label texts as children 0 to 2.
engine::SceneObject& MakeRectangleFigure(engine::Engine& world, engine::SceneObject& parent, int t);

}  // namespace drills::menu10_1
