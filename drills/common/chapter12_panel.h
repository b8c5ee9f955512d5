#pragma once
// The panel of a chapter-12 level (units 12_1 to 12_3): the sheet (panel child 0), the figure node
// "Figure" (child 1) the level builds on, and the answering part: the entry box (2/0, its text
// 2/0/0), the confirm and next buttons (children 3 and 4) and the chapter-12 keypad apart from the
// confirm button, so that its digits still type under the hint.
//
//   void RowFigure(engine::Engine& world, engine::SceneObject& sheet, engine::SceneObject& figure);
//   drills::EquipPanel<CMenu12_1ContentsSceneEasyMode, kEasyButtons>(
//       drills::BuildChapterTwelvePanel(world, canvas, kEasyButtons, &RowFigure));
//
// A figure builder may also write on the sheet (a word problem's sentence). A level whose answer
// area is its own makes the first two children, its answer area and then the controls
// (BuildControls with kChapterTwelveControls).
#include "drills/common/chapter12_keypad.h"
#include "drills/common/drill_panel.h"

namespace drills {

using ChapterTwelveFigure = void (*)(engine::Engine& world, engine::SceneObject& sheet, engine::SceneObject& figure);

// Children 0 and 1.
PanelParts MakeChapterTwelvePanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                                  ChapterTwelveFigure buildFigure);
// The answering part after them; returns the entry box.
engine::SceneObject& BuildChapterTwelveAnswering(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec);
// The whole panel.
PanelParts BuildChapterTwelvePanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                                   ChapterTwelveFigure buildFigure);

}  // namespace drills
