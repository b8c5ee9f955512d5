// The panels of unit 12_3: the chapter-12 panel with the question on its sheet, and the long
// division of the amount by the base, hidden until the hint.
#include "drills/common/chapter12_panel.h"
#include "drills/common/column_figure.h"
#include "drills/decimals/menu12_3/menu12_3_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu12_3 {
namespace {

// The quotient in row 0, the amount in row 1, the working below; four characters ("76.0").
constexpr ColumnGrid kDivision{.right = 110, .top = 300, .pitch = 64, .fontSize = 64};
constexpr int kColumns = 4;

void DivisionFigure(engine::Engine& world, engine::SceneObject& sheet, engine::SceneObject& figure) {
  MakeLabel(world, sheet, {"Question", 42, {560, 90}}, "", {0, 250});
  Hidden(MakeDivisionFrame(world, figure, kDivision, kColumns));
  engine::SceneObject& working = Hidden(ui::MakeNode(world, figure, "Working"));
  MakeFigurePieces(world, working, kDivision, kTwoStepDivision, kColumns);
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_3ContentsSceneEasyMode, kEasyButtons>(
      BuildChapterTwelvePanel(world, canvas, kEasyButtons, &DivisionFigure));
}
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_3ContentsSceneNomalMode, kNomalButtons>(
      BuildChapterTwelvePanel(world, canvas, kNomalButtons, &DivisionFigure));
}
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_3ContentsSceneDifficultMode, kDifficultButtons>(
      BuildChapterTwelvePanel(world, canvas, kDifficultButtons, &DivisionFigure));
}

}  // namespace drills::menu12_3
