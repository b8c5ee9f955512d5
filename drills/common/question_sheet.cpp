/*
 * Opens a panel with its question, on a white sheet or in a bare node. The overload with a text
 * calls the one without and adds the label to what it returns; the question head and the drill
 * sheet are fixed calls of these two.
 */
#include "drills/common/question_sheet.h"

namespace drills {

// Leaves at least 10 units free on each side of a centred sheet.
static_assert(kSheetWidth + 20 <= ui::kNarrowestCanvasWidth);

engine::SceneObject& MakeQuestionSheet(engine::Engine& world, engine::SceneObject& panel, const SheetPlace& place) {
  const std::string name(place.name);
  if (place.height > 0) return MakeSheet(world, panel, name, {kSheetWidth, place.height}, {0, place.y});
  engine::SceneObject& node = ui::MakeNode(world, panel, name);
  ui::Place(node, {0, place.y});
  return node;
}

engine::SceneObject& MakeQuestionSheet(engine::Engine& world, engine::SceneObject& panel, const SheetPlace& place,
                                       const QuestionText& text, std::string question) {
  engine::SceneObject& sheet = MakeQuestionSheet(world, panel, place);
  MakeLabel(world, sheet, text.style, std::move(question), text.at);
  return sheet;
}

namespace geometry {

engine::SceneObject& MakeQuestionHead(engine::Engine& world, engine::SceneObject& panel, int fontSize, float height,
                                      float y, const char* text) {
  // Height 0 chooses the bare node, left at the origin, so `y` goes to the text. Null is replaced
  // because a std::string cannot be built from it.
  return MakeQuestionSheet(world, panel, {0, 0, "Question"}, {Sentence("Text", fontSize, {620, height}), {0, y}},
                           text ? text : "");
}

}  // namespace geometry

engine::SceneObject& MakeDrillSheet(engine::Engine& world, engine::SceneObject& panel) {
  return MakeQuestionSheet(world, panel, kDrillSheet);
}

}  // namespace drills
