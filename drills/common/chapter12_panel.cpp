/*
 * Builds a chapter-12 panel in two stages, question then answering part, which a level may also
 * call apart to put its own answer area after the question.
 */
#include "drills/common/chapter12_panel.h"

namespace drills {

PanelParts MakeChapterTwelvePanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                                  ChapterTwelveFigure buildFigure) {
  PanelParts parts = MakeModePanel(world, canvas, spec);
  engine::SceneObject& sheet = MakeQuestionSheet(world, *parts.panel, kDrillSheet);
  // The figure node must follow the sheet: children are reached by index, and the answering part
  // lands on 2, 3 and 4 only when exactly two children precede it.
  buildFigure(world, sheet, ui::MakeNode(world, *parts.panel, "Figure"));
  return parts;
}

engine::SceneObject& BuildChapterTwelveAnswering(engine::Engine& world, PanelParts& parts,
                                                 const DrillButtonSpec& spec) {
  return BuildEntryAnswering(world, parts, spec, kChapterTwelveControls);
}

PanelParts BuildChapterTwelvePanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                                   ChapterTwelveFigure buildFigure) {
  PanelParts parts = MakeChapterTwelvePanel(world, canvas, spec, buildFigure);
  BuildChapterTwelveAnswering(world, parts, spec);
  return parts;
}

}  // namespace drills
