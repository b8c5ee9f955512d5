/*
 * Makes texts and pictures through the ui kit, places each in its parent and returns it by
 * reference, so that calls can be nested, as in Hidden(MakeLabel(...)). Boxes and sheets share one
 * rounded picture, and MakeFigureText is a label with empty text.
 */
#include "drills/common/panel_pieces.h"

namespace drills {

engine::SceneObject& MakeLabel(engine::Engine& world, engine::SceneObject& parent, const TextStyle& style,
                               std::string text, engine::Vec2 at, engine::Color colour) {
  engine::SceneObject& label = ui::MakeText(world, parent, std::string(style.name), std::move(text), style.fontSize,
                                            style.size, style.align, colour);
  // Relies on MakeText having put a Text component on the object. Wrap and line spacing are set
  // here because MakeText is not given them.
  engine::Text& t = *label.GetComponent<engine::Text>();
  t.SetWrap(style.wrap);
  t.SetLineSpacing(style.lineSpacing);
  ui::Place(label, at);
  return label;
}

engine::SceneObject& MakeRule(engine::Engine& world, engine::SceneObject& parent, std::string name, engine::Vec2 at,
                              engine::Vec2 size, engine::Color colour) {
  engine::SceneObject& rule = ui::MakePicture(world, parent, std::move(name), size, colour, "");
  ui::Place(rule, at);
  return rule;
}

engine::SceneObject& MakeBox(engine::Engine& world, engine::SceneObject& parent, std::string name, engine::Vec2 size,
                             engine::Vec2 at, engine::Color colour) {
  engine::SceneObject& box = ui::MakePicture(world, parent, std::move(name), size, colour, "Object/rounded_rect");
  ui::Place(box, at);
  return box;
}

engine::SceneObject& MakeSheet(engine::Engine& world, engine::SceneObject& parent, std::string name, engine::Vec2 size,
                               engine::Vec2 at) {
  return MakeBox(world, parent, std::move(name), size, at, ui::kPanelColour);
}

engine::SceneObject& Hidden(engine::SceneObject& piece) {
  // Only the scale changes: the piece keeps its place, size and child index, so setting the scale
  // back shows it as it was laid out.
  piece.SetLocalScale({0, 0, 0});
  return piece;
}

engine::SceneObject& MakeFigureText(engine::Engine& world, engine::SceneObject& parent, std::string name, int fontSize,
                                    engine::Vec2 size, engine::Vec2 at, engine::TextAlign align, bool wrap) {
  // The style only views `name`, which lives until this call returns; MakeLabel copies it into a
  // string before that.
  return MakeLabel(world, parent, {name, fontSize, size, align, wrap}, "", at);
}

}  // namespace drills
