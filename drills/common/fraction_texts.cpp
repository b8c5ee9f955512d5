#include "drills/common/fraction_texts.h"

#include "shell/ui_kit.h"

namespace drills {

engine::SceneObject& MakeFractionBar(engine::Engine& world, engine::SceneObject& parent, float width, engine::Vec2 at) {
  engine::SceneObject& bar = ui::MakePicture(world, parent, "Line", {width, 5}, ui::kTextColour, "");
  ui::Place(bar, at);
  return bar;
}

engine::SceneObject& MakeFractionText(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                      int fontSize, engine::Vec2 at, bool wholePart) {
  const float f = static_cast<float>(fontSize);
  engine::SceneObject& text = ui::MakeText(world, parent, std::move(name), "", fontSize, {f * 1.4f, f * 2.6f});
  text.GetComponent<engine::Text>()->SetWrap(false);
  ui::Place(text, at);
  if (wholePart) {
    engine::SceneObject& whole = ui::MakeText(world, text, "Whole", "", fontSize + fontSize / 5, {f * 1.2f, f * 1.4f},
                                              engine::TextAlign::MiddleRight);
    whole.GetComponent<engine::Text>()->SetWrap(false);
    ui::Place(whole, {-f * 1.25f, 0});
  }
  MakeFractionBar(world, text, f * 1.15f, {0, 0});
  return text;
}

engine::SceneObject& MakeUprightEquals(engine::Engine& world, engine::SceneObject& parent, engine::Vec2 at) {
  engine::SceneObject& sign = ui::MakeNode(world, parent, "Equals");
  ui::Place(sign, at);
  for (float x : {-7.0f, 7.0f})
    ui::Place(ui::MakePicture(world, sign, "Bar", {5, kUprightEqualsHeight}, ui::kTextColour, ""), {x, 0});
  return sign;
}

}  // namespace drills
