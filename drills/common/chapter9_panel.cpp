#include "drills/common/chapter9_panel.h"

#include "shell/ui_kit.h"

namespace drills {

void BuildChapterNineAnswering(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec, bool point) {
  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  // Ten characters of the entry ("123456789.") fit the box.
  engine::SceneObject& box = MakeAnswerCell(world, answers, "AnswerBox", {40, -120}, {460, 104});
  box.Child(0)->GetComponent<engine::Text>()->SetFontSize(72);
  engine::SceneObject& label =
      MakeFigureText(world, answers, "AnswerLabel", 40, {140, 80}, {-260, -120}, engine::TextAlign::MiddleCenter);
  label.GetComponent<engine::Text>()->SetText("こたえ");
  BuildControls(world, parts, spec,
                {.keysHideWithHint = false, .backSpace = "BackSpaceButton", .point = point ? "ShousuuTennButton" : nullptr});
}

}  // namespace drills
