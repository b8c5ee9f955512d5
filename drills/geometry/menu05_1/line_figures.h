#pragma once
// The figures of unit 5_1 as data, with the pictures and labels drawn from them: the parallel
// lines of level 2 with their marked angles, the five quadrilaterals of level 3 and the seven
// parallelograms and rhombi of level 4.
//
//   const ParallelFigure& f = ParallelFigures()[1];      // three parallels and a transversal
//   MakeParallelFigure(world, figures, 1);                // its picture and its names as texts
//
// Figure units, x right and y up; directions in degrees counter-clockwise from +x. A marked
// angle turns counter-clockwise from one line's ray to the next ray at the same crossing.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/engine.h"

namespace drills::menu05_1 {

struct NamedLine {
  engine::Vec2 through;
  float direction;
  std::string name;  // "あ", "カ"
};
struct MarkedAngle {
  engine::Vec2 vertex;  // a crossing of two lines
  float from, sweep;
  std::string label;  // "あ", or the given size "60°"
};
// Level 2's figures: kind 0 two parallels with a rectangle between them, kinds 1 and 2 angles
// with parallels.
struct ParallelFigure {
  std::vector<NamedLine> lines;
  std::vector<std::vector<int>> parallels;  // groups of lines the question calls parallel
  std::vector<MarkedAngle> angles;          // kinds 1 and 2: the given angle first, then あ い う え
  std::vector<engine::Vec2> rectangle;      // kind 0: 「か」, corners on the lines あ and い
};
const std::array<ParallelFigure, 3>& ParallelFigures();

// Level 3's pictures, one per definition: a square, a rectangle, a rhombus, a parallelogram and a
// trapezoid.
const std::array<std::vector<engine::Vec2>, 5>& Quadrilaterals();

// Level 4's figures: vertices あ, い, う, え in turn, い at the origin and いう along +x, so a figure
// is made from its sides あい and いう (cm) and its angle at い; and the lengths and the angle it
// shows.
struct Parallelogram {
  float sideAI, sideIU;                          // あい, いう in cm
  float angleI;                                  // degrees
  std::vector<std::string> shownSides;           // "あい", "えあ" ...
  std::string shownAngle;                        // "あ", "う" ...
  std::array<engine::Vec2, 4> Vertices() const;  // in cm
  bool Rhombus() const { return sideAI == sideIU; }
};
const std::array<Parallelogram, 7>& Parallelograms();
// The vertex names in turn.
inline const std::array<std::string, 4> kVertexNames = {"あ", "い", "う", "え"};

void RegisterLinePictures();
// Level 2's figure `kind`, level 3's picture `k`, level 4's figure `k` as the next child of
// `parent`: a picture with its names, lengths and angles as texts.
engine::SceneObject& MakeParallelFigure(engine::Engine& world, engine::SceneObject& parent, int kind);
engine::SceneObject& MakeQuadrilateral(engine::Engine& world, engine::SceneObject& parent, int k);
engine::SceneObject& MakeParallelogram(engine::Engine& world, engine::SceneObject& parent, int k);

}  // namespace drills::menu05_1
