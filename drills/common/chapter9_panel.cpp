/*
 * Makes the two ends of a chapter-9 panel; between the calls the level adds its own child 1, which
 * the answering part's indices count on.
 */
#include "drills/common/chapter9_panel.h"

namespace drills {

PanelParts MakeChapterNinePanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec) {
  PanelParts parts = MakeModePanel(world, canvas, spec);
  MakeQuestionSheet(world, *parts.panel, kChapterNineSheet);
  return parts;
}

void BuildChapterNineAnswering(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec, bool point) {
  // A null point name stands for a keypad without that key.
  BuildEntryAnswering(
      world, parts, spec,
      {.keysHideWithHint = false, .backSpace = "BackSpaceButton", .point = point ? "ShousuuTennButton" : nullptr});
}

}  // namespace drills
