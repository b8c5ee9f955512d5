// The panels of unit 12_2: the chapter-12 panel with the long-division frames on its sheet (one
// group per kind where a level has kinds) and their hidden worked steps, in one font whose
// equal-width characters keep the columns; level 6 answers in two cells under a frame.
#include "drills/common/chapter12_panel.h"
#include "drills/common/column_figure.h"
#include "drills/decimals/menu12_2/menu12_2_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu12_2 {
namespace {

// Rows from the quotient (row 0) and the dividend (row 1) down; the grid and the dividend's width.
constexpr ColumnGrid kTwoStepGrid{.right = 110, .top = 400, .pitch = 68, .fontSize = 64};
constexpr ColumnGrid kRowHintGrid{.right = 90, .top = 300, .pitch = 66, .fontSize = 60};
constexpr ColumnGrid kThreeStepGrid{.right = 110, .top = 420, .pitch = 62, .fontSize = 56};
constexpr ColumnGrid kRemainderGrid{.right = 110, .top = 400, .pitch = 66, .fontSize = 60};
constexpr ColumnGrid kWordProblemGrid{.right = 110, .top = 0, .pitch = 52, .fontSize = 50};  // in its group
constexpr engine::Vec2 kWordProblemSolutionAt{0, 282};
constexpr int kColumns = 4, kWideColumns = 5;  // "99.9"; "98.4" with its written-on zero, "78.00"

// Level 3 writes its one step at children 0 and 6: blanks keep the quotient's index.
constexpr FigurePiece kOneStepAtSix[] = {{Piece::Row, 2}, {Piece::Rule, 2}, {Piece::FinalZero, 3}, {Piece::Blank},
                                         {Piece::Blank},  {Piece::Blank},   {Piece::Row, 0}};
// Level 6: 0 the product, 2 the remainder, 3 the quotient; with two steps, 0 and 3 the products,
// 2 the difference, 5 the remainder, 6 the quotient.
constexpr FigurePiece kRemainderOneStep[] = {{Piece::Row, 2}, {Piece::Rule, 2}, {Piece::Row, 3}, {Piece::Row, 0}};
constexpr FigurePiece kRemainderTwoSteps[] = {{Piece::Row, 2},  {Piece::Rule, 2}, {Piece::Row, 3}, {Piece::Row, 4},
                                              {Piece::Rule, 4}, {Piece::Row, 5},  {Piece::Row, 0}};

engine::SceneObject& BuildSteps(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid,
                                std::span<const FigurePiece> pieces, int columns) {
  engine::SceneObject& steps = Hidden(ui::MakeNode(world, parent, "Steps"));
  MakeFigurePieces(world, steps, grid, pieces, columns);
  return steps;
}

// A long-division frame with its hidden steps under one group.
engine::SceneObject& BuildDivision(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                   const ColumnGrid& grid, std::span<const FigurePiece> steps, int columns) {
  engine::SceneObject& group = ui::MakeNode(world, parent, std::move(name));
  MakeDivisionFrame(world, group, grid, columns);
  BuildSteps(world, group, grid, steps, columns);
  return group;
}

void RowFigure(engine::Engine& world, engine::SceneObject&, engine::SceneObject& figure) {
  MakeLabel(world, figure, {"Question", 72, {560, 100}}, "", {0, 400});
  // 0 the divisor, 1 the dividend, 2 the quotient, 3 the product; then the bracket, rule and zero.
  engine::SceneObject& hint = Hidden(ui::MakeNode(world, figure, "Steps"));
  MakeDivisorRow(world, hint, kRowHintGrid, kColumns);
  constexpr FigurePiece kPieces[] = {{Piece::Row, 1}, {Piece::Row, 0}, {Piece::Row, 2}};
  MakeFigurePieces(world, hint, kRowHintGrid, kPieces, kColumns);
  MakeDivisionBracket(world, hint, kRowHintGrid, kColumns);
  constexpr FigurePiece kFixed[] = {{Piece::Rule, 2}, {Piece::FinalZero, 3}};
  MakeFigurePieces(world, hint, kRowHintGrid, kFixed, kColumns);
}

void TwoStepFigure(engine::Engine& world, engine::SceneObject&, engine::SceneObject& figure) {
  MakeDivisionFrame(world, figure, kTwoStepGrid, kColumns);
  BuildSteps(world, figure, kTwoStepGrid, kTwoStepDivision, kColumns);
}

void OneStepFigure(engine::Engine& world, engine::SceneObject&, engine::SceneObject& figure) {
  MakeDivisionFrame(world, figure, kTwoStepGrid, kColumns);
  BuildSteps(world, figure, kTwoStepGrid, kOneStepAtSix, kColumns);
}

// Kinds 0, 1 and 2 of levels 5 and 7: three, two and one steps.
void BuildKinds(engine::Engine& world, engine::SceneObject& figure, int columns) {
  BuildDivision(world, figure, "Kind0", kThreeStepGrid, kThreeStepDivision, columns);
  BuildDivision(world, figure, "Kind1", kThreeStepGrid, kTwoStepDivision, columns);
  BuildDivision(world, figure, "Kind2", kThreeStepGrid, kOneStepDivision, columns);
}

void HundredthsKindsFigure(engine::Engine& world, engine::SceneObject&, engine::SceneObject& figure) {
  BuildKinds(world, figure, kColumns);
}

void WholeDividendKindsFigure(engine::Engine& world, engine::SceneObject&, engine::SceneObject& figure) {
  BuildKinds(world, figure, kWideColumns);
}

void RemainderKindsFigure(engine::Engine& world, engine::SceneObject&, engine::SceneObject& figure) {
  BuildDivision(world, figure, "Kind0", kRemainderGrid, kRemainderTwoSteps, kColumns);
  BuildDivision(world, figure, "Kind1", kRemainderGrid, kRemainderOneStep, kColumns);
}

void SolutionFigure(engine::Engine& world, engine::SceneObject&, engine::SceneObject& figure) {
  BuildDivision(world, figure, "Solution", kThreeStepGrid, kThreeStepDivision, kWideColumns);
}

void WordProblemFigure(engine::Engine& world, engine::SceneObject& sheet, engine::SceneObject& figure) {
  MakeLabel(world, sheet, Sentence("Question", 36, {560, 150}), "", {0, 245});
  engine::SceneObject& solution =
      Hidden(BuildDivision(world, figure, "Solution", kWordProblemGrid, kThreeStepDivision, kWideColumns));
  ui::Place(solution, kWordProblemSolutionAt);
  solution.Child(1)->SetLocalScale({1, 1, 1});  // the group shows and hides as a whole
}

// Level 6's answer area: the quotient and remainder cells (also their selectors), their labels,
// and the frame over the quotient cell as child 4.
void BuildRemainderCells(engine::Engine& world, PanelParts& parts) {
  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  constexpr float y = -120;
  constexpr engine::Vec2 quotientAt{-105, y}, quotientSize{130, 104};
  for (engine::SceneObject* cell : {&MakeAnswerCell(world, answers, "ShouAnswerText", quotientAt, quotientSize),
                                    &MakeAnswerCell(world, answers, "AmariAnswerText", {190, y}, {200, 104})}) {
    cell->Child(0)->GetComponent<engine::Text>()->SetShrinkToFit(true);  // digits typed under the hint pile up
    parts.buttons.push_back(cell);
  }
  MakeLabel(world, answers, {"AnswerLabel", 36, {110, 80}}, "こたえ", {-235, y});
  MakeLabel(world, answers, {"AmariLabel", 36, {110, 80}}, "あまり", {20, y});
  MakeFrame(world, answers, quotientAt, quotientSize);
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_2ContentsSceneEasyMode, kEasyButtons>(
      BuildChapterTwelvePanel(world, canvas, kEasyButtons, &RowFigure));
}
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_2ContentsSceneNomalMode, kNomalButtons>(
      BuildChapterTwelvePanel(world, canvas, kNomalButtons, &TwoStepFigure));
}
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_2ContentsSceneDifficultMode, kDifficultButtons>(
      BuildChapterTwelvePanel(world, canvas, kDifficultButtons, &OneStepFigure));
}
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_2ContentsSceneDifficult1Mode, kDifficult1Buttons>(
      BuildChapterTwelvePanel(world, canvas, kDifficult1Buttons, &TwoStepFigure));
}
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_2ContentsSceneDifficult2Mode, kDifficult2Buttons>(
      BuildChapterTwelvePanel(world, canvas, kDifficult2Buttons, &HundredthsKindsFigure));
}
void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeChapterTwelvePanel(world, canvas, kDifficult3Buttons, &RemainderKindsFigure);
  BuildRemainderCells(world, parts);
  BuildControls(world, parts, kDifficult3Buttons, kChapterTwelveControls);
  EquipPanel<CMenu12_2ContentsSceneDifficult3Mode, kDifficult3Buttons>(parts);
}
void BuildDifficult4ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_2ContentsSceneDifficult4Mode, kDifficult4Buttons>(
      BuildChapterTwelvePanel(world, canvas, kDifficult4Buttons, &WholeDividendKindsFigure));
}
void BuildDifficult5ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu12_2ContentsSceneDifficult5Mode, kDifficult5Buttons>(
      BuildChapterTwelvePanel(world, canvas, kDifficult5Buttons, &SolutionFigure));
}
void BuildDifficult6ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeChapterTwelvePanel(world, canvas, kDifficult6Buttons, &WordProblemFigure);
  engine::SceneObject& box = BuildChapterTwelveAnswering(world, parts, kDifficult6Buttons);
  MakeLabel(world, box, {"Tani", 48, {80, 80}, engine::TextAlign::MiddleLeft}, "", {190, 0});
  EquipPanel<CMenu12_2ContentsSceneDifficult6Mode, kDifficult6Buttons>(parts);
}

}  // namespace drills::menu12_2
