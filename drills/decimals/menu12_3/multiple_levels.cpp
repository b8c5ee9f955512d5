// Unit 12_3's rows, button classes and panels: the question on the sheet, and the long division
// of the amount by the base, hidden until the hint.
#include "drills/decimals/menu12_3/multiple_levels.h"

#include "drills/common/column_figure.h"
#include "drills/common/drill_panel.h"
#include "shell/ui_kit.h"

namespace drills::menu12_3 {
namespace {

// The quotient in row 0, the amount in row 1, the working below; four characters ("76.0").
constexpr ColumnGrid kDivision{.right = 110, .top = 300, .pitch = 64, .fontSize = 64};
constexpr int kColumns = 4;

// Fills parts for the caller. The mode finds its texts by child index (0/0 the question, 1/0 the
// frame, 1/1 the working), so the sheet, the figure and the figure's two parts have to be made in
// this order.
void BuildPanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec, PanelParts& parts) {
  parts = MakeModePanel(world, canvas, spec);
  engine::SceneObject& sheet = MakeSheet(world, *parts.panel, "Sheet", {600, 645}, {0, 138});
  MakeLabel(world, sheet, {"Question", 42, {560, 90}}, "", {0, 250});
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  // The frame and the working are hidden one by one, not through the figure, because the mode's
  // hint step scales each of them itself; a figure hidden as a whole would stay hidden.
  MakeDivisionFrame(world, figure, kDivision, kColumns).SetLocalScale({0, 0, 0});
  engine::SceneObject& working = ui::MakeNode(world, figure, "Working");
  MakeFigurePieces(world, working, kDivision, kTwoStepDivision, kColumns);
  Hidden(working);
  // The entry comes after the sheet and the figure, so that it takes child index 2.
  BuildEntryAnswering(world, parts, spec, kChapterTwelveControls);
}

}  // namespace

// Only the unit words differ between the levels; the trailing space of the first text separates
// the amount's phrase from the base.
const MultipleLevel kEasyLevel = {"kgは ", "kgのなん倍でしょう"};
const MultipleLevel kNomalLevel = {"Lは ", "Lのなん倍でしょう"};
const MultipleLevel kDifficultLevel = {"mは ", "mのなん倍でしょう"};

const DrillButtonSpec kEasyButtons = LevelButtons({12, 3, 1}, kChapterTwelveButtons);
const DrillButtonSpec kNomalButtons = LevelButtons({12, 3, 2}, kChapterTwelveButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({12, 3, 3}, kChapterTwelveButtons);

// The mode class and the button spec must belong to the same level, and EquipPanel runs last
// because BuildPanel fills parts.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts;
  BuildPanel(world, canvas, kEasyButtons, parts);
  EquipPanel<CMenu12_3ContentsSceneEasyMode, kEasyButtons>(parts);
}
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts;
  BuildPanel(world, canvas, kNomalButtons, parts);
  EquipPanel<CMenu12_3ContentsSceneNomalMode, kNomalButtons>(parts);
}
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts;
  BuildPanel(world, canvas, kDifficultButtons, parts);
  EquipPanel<CMenu12_3ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

}  // namespace drills::menu12_3
