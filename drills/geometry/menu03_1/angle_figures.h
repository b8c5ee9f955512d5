#pragma once
// The pictures of unit 3_1 as data: the protractor's scales, the five fixed angles of level 4 and
// where level 5 writes its angles, with the scene pieces drawn from them.
//
//   engine::SceneObject& bundoki = MakeProtractor(world, figure, "Bundoki", {0, -117});  // centre below
//   engine::SceneObject& sector = MakeSector(world, angle, "Sector", 60, kSectorColour);
//   MakeArm(world, angle, "Arm", 150, ArmPoints::Right);
//
// Directions are degrees counter-clockwise from +x (the scene's y is up). The protractor is a
// half-disc over its centre: one tick per degree, longer ones every 5 and 10, and two scales
// labelled every 10: the outer reads the direction itself (0 on the right), the inner reads 180
// minus it (0 on the left). The base line runs inside the inner scale only, so the end labels
// stand on their ticks with nothing through them. Level 5's rays point +y at rotation 0, so a ray's direction is 90
// plus its rotation. None of these pieces takes presses.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/engine.h"

namespace drills::menu03_1 {

inline constexpr float kProtractorRadius = 140;

struct ProtractorTick {
  int degrees;  // its direction
  float inner;  // the radius it starts from; it reaches the rim
};
struct ProtractorLabel {
  int reads;
  float direction;
  float radius;
  bool outer;  // on the outer scale
  int fontSize;
};
std::vector<ProtractorTick> ProtractorTicks();
std::vector<ProtractorLabel> ProtractorLabels();

// Level 4's five pictures: the arms from the vertex, and the marked angle, which turns
// counter-clockwise from one arm by its sweep.
struct FixedAngle {
  std::vector<float> arms;
  float markFrom;
  float markSweep;
  std::vector<float> rightAngleMarks;  // a square corner mark turning from each of these arms
  bool setSquare;                      // a set square's corner fills the angle
};
const std::array<FixedAngle, 5>& FixedAngles();
inline constexpr engine::Vec2 kFixedAngleSize{460, 300};  // each picture's rect
std::string FixedAnglePicture(int figure);                // "Figure/Angle3_1_<figure>"

// Where level 5 writes its given angles and the unknown "?": one direction each, at one radius;
// each question then moves the given angles' texts to the middle of their sectors, further out
// where a sector is too narrow for them.
struct AngleLabels {
  float first;    // text 4 of figure 0 (g), text 6 of figures 1 and 2 (a)
  float second;   // text 7 of figures 1 and 2 (b); unused in figure 0
  float unknown;  // the "?"
};
inline constexpr float kAngleLabelRadius = 105;
inline constexpr std::array<AngleLabels, 3> kMissingAngleLabels = {{{160, 0, 20}, {168, 12, 90}, {160, 200, 0}}};

// Registers the drawings above under their resource paths (again: no change).
void RegisterAnglePictures();

// A protractor object whose centre lies at `centre` of its own origin; its scale and labels are
// child 0.
engine::SceneObject& MakeProtractor(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                    engine::Vec2 centre);
// A disc that shows only its radial fill, counter-clockwise unless told.
engine::SceneObject& MakeSector(engine::Engine& world, engine::SceneObject& parent, std::string name, float radius,
                                engine::Color colour, int origin = 1, bool clockwise = false);
enum class ArmPoints { Right, Up };
// A bar pivoted at the vertex end, pointing +x or +y at rotation 0.
engine::SceneObject& MakeArm(engine::Engine& world, engine::SceneObject& parent, std::string name, float length,
                             ArmPoints points, float width = 4);
// The vertex's dot.
engine::SceneObject& MakeVertex(engine::Engine& world, engine::SceneObject& parent, std::string name);
// A text centred at `direction` on the circle of `radius` about the parent's origin.
engine::SceneObject& MakeAngleText(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                   std::string text, float direction, float radius = kAngleLabelRadius);

inline const engine::Color kSectorColour = engine::Color::Bytes(255, 170, 60, 150);

}  // namespace drills::menu03_1
