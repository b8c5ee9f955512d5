#include "drills/common/question_sheet.h"

#include "drills/common/drill_panel.h"
#include "shell/ui_kit.h"

namespace drills::numbers {

static_assert(kSheetWidth <= ui::kNarrowestCanvasWidth);

engine::SceneObject& MakeQuestionSheet(engine::Engine& world, engine::SceneObject& panel) {
  return MakeSheet(world, panel, "Sheet", {kSheetWidth, 690}, {0, 155});
}

engine::SceneObject& AddSheetCaption(engine::Engine& world, engine::SceneObject& sheet, const char* text) {
  engine::SceneObject& caption =
      MakeFigureText(world, sheet, "Caption", 34, {kSheetTextWidth, 60}, {0, 300}, engine::TextAlign::MiddleLeft);
  caption.GetComponent<engine::Text>()->SetText(text);
  return caption;
}

}  // namespace drills::numbers
