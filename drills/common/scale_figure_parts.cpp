/*
 * Builds the pieces of a scale figure in two coordinate frames. Bar, outline and line use the
 * figure's own, with y 0 at the bar's middle; ticks and labels go into layers lowered by kTickY,
 * so that a piece placed at y kTickY in a layer meets the bar's middle.
 */
#include "drills/common/scale_figure_parts.h"

#include "drills/common/panel_pieces.h"
#include "drills/common/tick_scale.h"
#include "shell/ui_kit.h"

namespace drills {

engine::SceneObject& MakeScaleFigure(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                     engine::Vec2 at) {
  engine::SceneObject& figure = ui::MakeNode(world, parent, std::move(name));
  ui::Place(figure, at);
  // With the pivot on its left edge the bar grows rightwards from kScaleLeft when it is widened.
  // It is made first because TickScale looks for it at child 0.
  MakeRule(world, figure, "Bar", {kScaleLeft, 0}, {0, kBarHeight}, kScaleBarColour).SetPivot({0, 0.5f});
  return figure;
}

engine::SceneObject& MakeScaleLayer(engine::Engine& world, engine::SceneObject& figure, std::string name) {
  engine::SceneObject& layer = ui::MakeNode(world, figure, std::move(name));
  ui::Place(layer, {0, -kTickY});
  return layer;
}

engine::SceneObject& MakeTickMark(engine::Engine& world, engine::SceneObject& parent, std::string name, float height) {
  return ui::MakePicture(world, parent, std::move(name), {4, height}, ui::kTextColour, "");
}

engine::SceneObject& MakeScaleText(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                   std::string text, int fontSize, engine::Vec2 at) {
  // The rect follows the font size: 30 gives 60 by 78.
  return MakeLabel(world, parent, {name, fontSize, {fontSize * 2.0f, fontSize * 2.6f}}, std::move(text), at);
}

engine::SceneObject& MakeTapeOutline(engine::Engine& world, engine::SceneObject& figure) {
  return ui::MakeOutline(world, figure, "Tape", {kScaleLength, kBarHeight}, ui::kTextColour, 3);
}

engine::SceneObject& MakeScaleLine(engine::Engine& world, engine::SceneObject& figure) {
  engine::SceneObject& line = MakeRule(world, figure, "Line", {0, -kBarHeight / 2}, {kScaleLength, 4});
  // kScaleLeft is negative, so its negation is the right end. The marks are the line's children: y
  // 0 centres them on it, reaching 20 above and below.
  for (float x : {kScaleLeft, -kScaleLeft}) ui::Place(MakeTickMark(world, line, "End", 40), {x, 0});
  return line;
}

}  // namespace drills
