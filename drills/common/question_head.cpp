/*
 * Builds a question as a wrapped text, 620 wide, inside a node that is not moved itself: `y`
 * shifts only the text.
 */
#include "drills/common/question_head.h"

#include "drills/common/drill_panel.h"
#include "shell/ui_kit.h"

namespace drills::geometry {

engine::SceneObject& MakeQuestionHead(engine::Engine& world, engine::SceneObject& panel, int fontSize, float height,
                                      float y, const char* text) {
  engine::SceneObject& head = ui::MakeNode(world, panel, "Question");
  engine::SceneObject& t =
      MakeFigureText(world, head, "Text", fontSize, {620, height}, {0, y}, engine::TextAlign::MiddleLeft, true);
  // On null the label keeps the empty text it was made with.
  if (text) t.GetComponent<engine::Text>()->SetText(text);
  return head;
}

}  // namespace drills::geometry
