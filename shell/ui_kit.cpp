/*
 * Builds scene objects in layers, each maker adding to what a simpler one returns: images and
 * texts start as a sized node, pictures and backdrops as an image, labels as a text. The makers
 * set no position of their own for the object they return, so callers do that afterwards with
 * Place or Anchor.
 */
#include "shell/ui_kit.h"

#include "engine/ui/canvas.h"

namespace ui {

engine::SceneObject& MakeCanvas(engine::Engine& world, std::string name, int sortOrder, float match) {
  engine::SceneObject& c = world.CreateUiObject(std::move(name));
  c.AddComponent<engine::Canvas>().SetSortOrder(sortOrder);
  c.AddComponent<engine::CanvasScaler>().SetMatch(match);
  return c;
}

engine::SceneObject& MakeNode(engine::Engine& world, engine::SceneObject& parent, std::string name, engine::Vec2 size) {
  engine::SceneObject& o = world.CreateUiObject(std::move(name), &parent);
  o.SetSizeDelta(size);
  return o;
}

engine::SceneObject& MakeImage(engine::Engine& world, engine::SceneObject& parent, std::string name, engine::Vec2 size,
                               engine::Color colour, std::string sprite) {
  engine::SceneObject& o = MakeNode(world, parent, std::move(name), size);
  auto& img = o.AddComponent<engine::Image>();
  img.SetColor(colour);
  img.SetSprite(std::move(sprite));
  return o;
}

engine::SceneObject& MakePicture(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                 engine::Vec2 size, engine::Color colour, std::string sprite) {
  engine::SceneObject& o = MakeImage(world, parent, std::move(name), size, colour, std::move(sprite));
  o.GetComponent<engine::Image>()->SetRaycastTarget(false);
  return o;
}

engine::SceneObject& MakeText(engine::Engine& world, engine::SceneObject& parent, std::string name, std::string text,
                              int fontSize, engine::Vec2 size, engine::TextAlign align, engine::Color colour) {
  engine::SceneObject& o = MakeNode(world, parent, std::move(name), size);
  auto& t = o.AddComponent<engine::Text>();
  t.SetText(std::move(text));
  t.SetFontSize(fontSize);
  t.SetAlignment(align);
  t.SetColor(colour);
  t.SetRaycastTarget(false);
  return o;
}

engine::SceneObject& MakeLabel(engine::Engine& world, engine::SceneObject& parent, std::string name, std::string text,
                               int fontSize, engine::Color colour) {
  engine::SceneObject& o = MakeText(world, parent, std::move(name), std::move(text), fontSize, {0, 0},
                                    engine::TextAlign::MiddleCenter, colour);
  // The zero size passed above does not show: once stretched, the label takes its extent from the
  // parent.
  o.Stretch();
  return o;
}

engine::SceneObject& MakeBackdrop(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                  engine::Color colour) {
  // Starts from MakeImage rather than MakePicture, whose raycast off would let presses through to
  // what the backdrop covers.
  engine::SceneObject& o = MakeImage(world, parent, std::move(name), {0, 0}, colour);
  o.Stretch();
  return o;
}

engine::SceneObject& MakeOutline(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                 engine::Vec2 size, engine::Color colour, float thickness) {
  engine::SceneObject& o = MakeNode(world, parent, std::move(name), size);
  struct Edge {
    const char* name;
    engine::Vec2 anchorMin, anchorMax, pivot, size;
  };
  // Each edge has size 0 along its side, where its anchors span the outline, and the thickness
  // across it. The pivot on that side keeps the edge inside the rect: at 50 x 60 with thickness 4,
  // Top is 50 wide and fills the uppermost 4 units.
  const Edge edges[] = {{"Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, thickness}},
                        {"Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, thickness}},
                        {"Left", {0, 0}, {0, 1}, {0, 0.5f}, {thickness, 0}},
                        {"Right", {1, 0}, {1, 1}, {1, 0.5f}, {thickness, 0}}};
  for (const Edge& e : edges) {
    engine::SceneObject& edge = MakeImage(world, o, e.name, e.size, colour);
    edge.SetAnchors(e.anchorMin, e.anchorMax);
    edge.SetPivot(e.pivot);
    edge.GetComponent<engine::Image>()->SetRaycastTarget(false);
  }
  return o;
}

void Place(engine::SceneObject& object, engine::Vec2 at) { object.SetAnchoredPosition(at); }

void Anchor(engine::SceneObject& object, engine::Vec2 anchorAndPivot, engine::Vec2 offset) {
  // Both anchors on one point leave the size independent of the parent's. With {1, 1} and offset
  // {-10, -20} the object's top right corner lies 10 left of and 20 below the parent's.
  object.SetAnchors(anchorAndPivot, anchorAndPivot);
  object.SetPivot(anchorAndPivot);
  object.SetAnchoredPosition(offset);
}

void StretchAcross(engine::SceneObject& object) {
  object.SetAnchors({0, 0.5f}, {1, 0.5f});
  // Width 0 is the excess over the anchored span, so it means the parent's full width; the height
  // is read back to keep it.
  object.SetSizeDelta({0, object.SizeDelta().y});
}

}  // namespace ui
