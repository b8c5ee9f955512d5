/*
 * Builds fractions from an empty text with a rule through its middle, scaling text boxes, offsets
 * and bar length by the font size, while line thickness and the upright equals sign keep fixed
 * sizes.
 */
#include "drills/common/fraction_texts.h"

#include "drills/common/panel_pieces.h"

namespace drills {

engine::SceneObject& MakeFractionBar(engine::Engine& world, engine::SceneObject& parent, float width, engine::Vec2 at) {
  return MakeRule(world, parent, "Line", at, {width, 5});
}

engine::SceneObject& MakeFractionText(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                      int fontSize, engine::Vec2 at, bool wholePart) {
  const float f = static_cast<float>(fontSize);
  engine::SceneObject& text = MakeLabel(world, parent, {name, fontSize, {f * 1.4f, f * 2.6f}}, "", at);
  // At size 60 the whole part is size 72 in a box 72 wide centred 75 to the left, so its right
  // edge lies at -39, just clear of the bar, which starts at -34.5.
  if (wholePart)
    MakeLabel(world, text, {"Whole", fontSize + fontSize / 5, {f * 1.2f, f * 1.4f}, engine::TextAlign::MiddleRight}, "",
              {-f * 1.25f, 0});
  MakeFractionBar(world, text, f * 1.15f, {0, 0});
  return text;
}

engine::SceneObject& MakeUprightEquals(engine::Engine& world, engine::SceneObject& parent, engine::Vec2 at) {
  engine::SceneObject& sign = ui::MakeNode(world, parent, "Equals");
  ui::Place(sign, at);
  for (float x : {-7.0f, 7.0f}) MakeRule(world, sign, "Bar", {x, 0}, {5, kUprightEqualsHeight});
  return sign;
}

}  // namespace drills
