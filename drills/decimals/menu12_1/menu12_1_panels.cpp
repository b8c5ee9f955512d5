// The panels of unit 12_1: the chapter-12 panel with the column multiplication on its sheet (level
// 1: the question in a row and the column as its hint; level 8: the word problem, with the whole
// column as its hint).
#include "drills/common/chapter12_panel.h"
#include "drills/common/column_figure.h"
#include "drills/decimals/menu12_1/menu12_1_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu12_1 {
namespace {

// Multiplicand and multiplier in rows 0 and 1, partial products in rows 2 and 3, the product in
// row 4 (or 2, with one partial product); rules under rows 1 and 3.
constexpr ColumnGrid kColumn{.right = 110, .top = 400, .pitch = 80, .fontSize = 72};
// Used by level 1's hint alone, which shares the figure with the question line.
constexpr ColumnGrid kRowHintColumn{.right = 70, .top = 270, .pitch = 76, .fontSize = 64};
// Five rows have to fit here: at pitch 62 the first and last are 248 apart, against 320 at the
// main column's 80.
constexpr ColumnGrid kWordProblemColumn{.right = 90, .top = 230, .pitch = 62, .fontSize = 56};
// The longest number in the unit, 9.99 × 99 = 989.01, has six characters.
constexpr int kRuleColumns = 7;

// The hint's texts by child index; rules and the sign are fixed.
constexpr FigurePiece kRowHint[] = {{Piece::Row, 0}, {Piece::Row, 1}, {Piece::Rule, 1}, {Piece::Row, 2}};
// Rules count as children too: the partials are children 0 and 1, the rule is 2 and the product 3.
// Reordering these pieces would send the writers' texts to the wrong child.
constexpr FigurePiece kTwoPartials[] = {{Piece::Row, 2}, {Piece::Row, 3}, {Piece::Rule, 3}, {Piece::Row, 4}};
constexpr FigurePiece kProductRow[] = {{Piece::Row, 2}};
// The first three pieces also serve as the question column, so they must stay the two factors and
// their rule. As a hint, its texts are children 0, 1, 3, 4 and 6.
constexpr FigurePiece kWholeColumn[] = {{Piece::Row, 0}, {Piece::Row, 1},  {Piece::Rule, 1}, {Piece::Row, 2},
                                        {Piece::Row, 3}, {Piece::Rule, 3}, {Piece::Row, 4}};

// Rows 0 and 1 with the sign and the rule under them: the question of levels 2 to 7.
void BuildColumn(engine::Engine& world, engine::SceneObject& figure) {
  // Column has to be made before the hint: the writers reach it as figure child 0 and the hint as
  // child 1.
  engine::SceneObject& column = ui::MakeNode(world, figure, "Column");
  MakeFigurePieces(world, column, kColumn, std::span(kWholeColumn).first(3), kRuleColumns);
  // Made after the pieces, so that the factors keep child indexes 0 and 1.
  MakeTimesSign(world, column, kColumn, 1, kRuleColumns - 1);
}

// Builds the hint hidden, with its pieces as the first children, and returns it so that a caller
// can append a sign or a note without shifting their indexes.
engine::SceneObject& BuildHint(engine::Engine& world, engine::SceneObject& figure, const ColumnGrid& grid,
                               std::span<const FigurePiece> pieces) {
  engine::SceneObject& hint = Hidden(ui::MakeNode(world, figure, "Hint"));
  MakeFigurePieces(world, hint, grid, pieces, kRuleColumns);
  return hint;
}

void RowFigure(engine::Engine& world, engine::SceneObject&, engine::SceneObject& figure) {
  // Starts empty, as WriteRowQuestion fills it for each question; it must be child 0, ahead of the
  // hint.
  MakeLabel(world, figure, {"Question", 72, {560, 100}}, "", {0, 400});
  engine::SceneObject& hint = BuildHint(world, figure, kRowHintColumn, kRowHint);
  // The sign is at column 4, not 6: the numbers here have at most three characters, such as 0.9
  // and 8.1.
  MakeTimesSign(world, hint, kRowHintColumn, 1, 4);
}

void ProductFigure(engine::Engine& world, engine::SceneObject&, engine::SceneObject& figure) {
  BuildColumn(world, figure);
  // The product row itself is the hint, with no node around it, which fits the path {1, 1} in
  // WriteOneDigitColumn.
  Hidden(MakeColumnRow(world, figure, "Hint", kColumn, 2));
}

void NoteFigure(engine::Engine& world, engine::SceneObject&, engine::SceneObject& figure) {
  BuildColumn(world, figure);
  engine::SceneObject& hint = BuildHint(world, figure, kColumn, kProductRow);
  // Becomes hint child 1, after the product at child 0, where WriteTensColumn puts the sentence
  // about 46.0 and 46.
  MakeLabel(world, hint, {"Note", 36, {560, 100}}, "", {0, 20});
}

// Serves both writers with two partials; they differ only in how they pad the rows with white
// characters.
void TwoPartialsFigure(engine::Engine& world, engine::SceneObject&, engine::SceneObject& figure) {
  BuildColumn(world, figure);
  BuildHint(world, figure, kColumn, kTwoPartials);
}

// Looks like ProductFigure, but the product lies one level deeper, at {1, 1, 0}, so the two
// figures can't be swapped without changing the writer.
void ProductRowFigure(engine::Engine& world, engine::SceneObject&, engine::SceneObject& figure) {
  BuildColumn(world, figure);
  BuildHint(world, figure, kColumn, kProductRow);
}

void WordProblemFigure(engine::Engine& world, engine::SceneObject& sheet, engine::SceneObject& figure) {
  // The sentence goes on the sheet, at {0, 0}, not in the figure. That leaves the hint as figure
  // child 0, matching the level's hintChild of 0.
  MakeLabel(world, sheet, Sentence("Question", 38, {560, 170}), "", {0, 220});
  engine::SceneObject& hint = BuildHint(world, figure, kWordProblemColumn, kWholeColumn);
  MakeTimesSign(world, hint, kWordProblemColumn, 1, kRuleColumns - 1);
}

}  // namespace

// The figure chosen here and the writer named in the level's row form a pair: RowFigure goes with
// WriteRowQuestion. The button spec appears twice, for the component and for the panel, and both
// must be the same level's.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_1ContentsSceneEasyMode, kEasyButtons>(
      BuildChapterTwelvePanel(world, canvas, kEasyButtons, &RowFigure));
}
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_1ContentsSceneNomalMode, kNomalButtons>(
      BuildChapterTwelvePanel(world, canvas, kNomalButtons, &ProductFigure));
}
// NoteFigure is the only figure with the label that WriteTensColumn fills.
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_1ContentsSceneDifficultMode, kDifficultButtons>(
      BuildChapterTwelvePanel(world, canvas, kDifficultButtons, &NoteFigure));
}
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_1ContentsSceneDifficult1Mode, kDifficult1Buttons>(
      BuildChapterTwelvePanel(world, canvas, kDifficult1Buttons, &TwoPartialsFigure));
}
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_1ContentsSceneDifficult2Mode, kDifficult2Buttons>(
      BuildChapterTwelvePanel(world, canvas, kDifficult2Buttons, &TwoPartialsFigure));
}
// One partial product is already the whole answer, so the hint is a single row.
void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_1ContentsSceneDifficult3Mode, kDifficult3Buttons>(
      BuildChapterTwelvePanel(world, canvas, kDifficult3Buttons, &ProductRowFigure));
}
void BuildDifficult4ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_1ContentsSceneDifficult4Mode, kDifficult4Buttons>(
      BuildChapterTwelvePanel(world, canvas, kDifficult4Buttons, &TwoPartialsFigure));
}
// WriteWordProblem expects the whole column in the hint.
void BuildDifficult5ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_1ContentsSceneDifficult5Mode, kDifficult5Buttons>(
      BuildChapterTwelvePanel(world, canvas, kDifficult5Buttons, &WordProblemFigure));
}

}  // namespace drills::menu12_1
