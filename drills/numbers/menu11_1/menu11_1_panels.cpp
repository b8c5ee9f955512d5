// The panels of unit 11_1, laid out for the 720 x 1280 portrait reference and within the narrowest
// canvas (628 wide): the data at the top, the table under it, the keys.
#include <array>
#include <span>
#include <string>

#include "drills/common/drill_panel.h"
#include "drills/numbers/menu11_1/menu11_1_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu11_1 {
namespace {

const engine::Color kCellColour = engine::Color::Bytes(232, 241, 255);
const engine::Color kHeadingColour = engine::Color::Bytes(255, 244, 214);
const engine::Color kShapeColour = engine::Color::Bytes(120, 120, 120);
const engine::Color kRedText = engine::Color::Bytes(220, 30, 30);
const engine::Color kBlueText = engine::Color::Bytes(30, 60, 220);

// A heading of the table, in a rect of `size`.
constexpr TextStyle Heading(engine::Vec2 size) { return {"Heading", 30, size}; }

// The table's cells (its children 1..n, each a pressable text at the grid's places, black at
// first) and the frame over cell 1.
void Cells(engine::Engine& world, engine::SceneObject& table, std::span<const CellSelector> cells, int columns,
           engine::Vec2 first, engine::Vec2 pitch, engine::Vec2 size, PanelParts& parts) {
  for (const CellSelector& s : cells) {
    const engine::Vec2 at{first.x + pitch.x * (s.cell % columns), first.y - pitch.y * (s.cell / columns)};
    engine::SceneObject& cell = MakeLabel(world, table, {s.name, 40, size}, "", at, {0, 0, 0, 1});
    cell.GetComponent<engine::Text>()->SetRaycastTarget(true);
    parts.buttons.push_back(&cell);
  }
  MakeFrame(world, table, first, size);
}

}  // namespace

// Level 1: 0 the sheet with its caption; 1 the 50 places, ten across and five down, each a little
// off its grid point so they lie scattered; 2 the table (0 its grid and headings: the three shapes,
// 合計; 赤, 青, 合計); 3 the answering group; 4 the next button.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kEasyButtons);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, {290, 390}, {{"Caption", 28, {570, 50}, engine::TextAlign::MiddleLeft}, {0, 160}},
                    "色と形に分けて、数を表に書きましょう。");
  engine::SceneObject& places = ui::MakeNode(world, panel, "Places");
  for (int i = 0; i < CMenu11_1ContentsSceneEasyMode::kPlaces; ++i) {
    const float dx = static_cast<float>((i * 37) % 13 - 6), dy = static_cast<float>((i * 53) % 11 - 5);
    engine::SceneObject& place = ui::MakePicture(world, places, "Place", {44, 44}, {1, 1, 1, 1}, "Object/shape_circle");
    ui::Place(place, {-252 + 56.0f * (i % 10) + dx, 372 - 58.0f * (i / 10) + dy});
  }

  engine::SceneObject& table = ui::MakeNode(world, panel, "Table");
  engine::SceneObject& grid = ui::MakeNode(world, table, "Grid");
  constexpr engine::Vec2 kFirst{-105, 10}, kPitch{110, 55}, kCell{100, 50};
  constexpr float kHeadY = kFirst.y + kPitch.y, kRowHeadX = kFirst.x - kPitch.x;
  constexpr const char* kShapes[] = {"Object/shape_tranangle", "Object/shape_rect", "Object/shape_circle"};
  for (int column = 0; column < 4; ++column) {
    const float x = kFirst.x + kPitch.x * column;
    MakeBox(world, grid, "Box", kCell, {x, kHeadY}, kHeadingColour);
    if (column < 3)
      ui::Place(ui::MakePicture(world, grid, "Shape", {38, 38}, kShapeColour, kShapes[column]), {x, kHeadY});
    else
      MakeLabel(world, grid, Heading(kCell), "合計", {x, kHeadY});
    for (int row = 0; row < 3; ++row) MakeBox(world, grid, "Box", kCell, {x, kFirst.y - kPitch.y * row}, kCellColour);
  }
  MakeLabel(world, grid, Heading(kCell), "赤", {kRowHeadX, kFirst.y}, kRedText);
  MakeLabel(world, grid, Heading(kCell), "青", {kRowHeadX, kFirst.y - kPitch.y}, kBlueText);
  MakeLabel(world, grid, Heading(kCell), "合計", {kRowHeadX, kFirst.y - 2 * kPitch.y});
  Cells(world, table, kEasyButtons.selectors, 4, kFirst, kPitch, kCell, parts);
  BuildControls(world, parts, kEasyButtons, {.keysHideWithHint = true});
  EquipPanel<CMenu11_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

// Level 2: 0 the survey; 1 the results; 2 the table (0 the subject labels 0/0 and 0/1, then the
// other headings and the grid); 3 the answering group; 4 the next button.
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kNomalButtons);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, {436, 96, "Survey"}, {Sentence("Text", 28, {570, 86})});
  TextStyle results = Sentence("Text", 27, {570, 160});
  results.lineSpacing = 1.15f;
  MakeQuestionSheet(world, panel, {288, 172, "Results"}, {results});

  engine::SceneObject& table = ui::MakeNode(world, panel, "Table");
  engine::SceneObject& headings = ui::MakeNode(world, table, "Headings");
  constexpr engine::Vec2 kFirst{-20, 22}, kPitch{110, 55}, kCell{100, 50};
  // Subject 1 heads the rows of its likes and dislikes, subject 2 the columns.
  MakeLabel(world, headings, Heading({96, 100}), "", {kFirst.x - 2 * kPitch.x + 15, kFirst.y - kPitch.y / 2});
  MakeLabel(world, headings, Heading({210, 50}), "", {kFirst.x + kPitch.x / 2, kFirst.y + 2 * kPitch.y});
  constexpr const char* kColumns[] = {"好き", "きらい", "合計"};
  for (int column = 0; column < 3; ++column) {
    const float x = kFirst.x + kPitch.x * column;
    MakeBox(world, headings, "Box", kCell, {x, kFirst.y + kPitch.y}, kHeadingColour);
    MakeLabel(world, headings, Heading(kCell), kColumns[column], {x, kFirst.y + kPitch.y});
    for (int row = 0; row < 3; ++row)
      MakeBox(world, headings, "Box", kCell, {x, kFirst.y - kPitch.y * row}, kCellColour);
  }
  for (int row = 0; row < 3; ++row)
    MakeLabel(world, headings, Heading({90, 50}), kColumns[row], {kFirst.x - kPitch.x + 5, kFirst.y - kPitch.y * row});
  Cells(world, table, kNomalButtons.selectors, 3, kFirst, kPitch, kCell, parts);
  BuildControls(world, parts, kNomalButtons, {.keysHideWithHint = true});
  EquipPanel<CMenu11_1ContentsSceneNomalMode, kNomalButtons>(parts);
}

}  // namespace drills::menu11_1
