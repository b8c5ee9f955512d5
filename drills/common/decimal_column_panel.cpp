#include "drills/common/decimal_column_panel.h"

#include "drills/common/chapter9_panel.h"
#include "shell/ui_kit.h"

namespace drills {
namespace {

constexpr int kColumnFont = 84;
constexpr float kColumnsRight = 190;  // the right edge of every column row
constexpr float kRowWidth = 560;
const engine::Color kLentColour = engine::Color::Bytes(40, 90, 200);

engine::SceneObject& Row(engine::Engine& world, engine::SceneObject& parent, const char* name, float y,
                         int font = kColumnFont) {
  return MakeLabel(world, parent, {name, font, {kRowWidth, 100}, engine::TextAlign::MiddleRight}, "",
                   {kColumnsRight - kRowWidth / 2, y});
}

// The sign left of the second row and the rule under it.
void SignAndRule(engine::Engine& world, engine::SceneObject& parent, bool subtraction, float secondY, int font) {
  MakeLabel(world, parent, {"Sign", font, {100, 100}}, subtraction ? "－" : "＋", {kColumnsRight - 440, secondY});
  MakeRule(world, parent, "Rule", {kColumnsRight - 235, secondY - font * 0.62f}, {470, 6});
}

// 1/0 the question column, 1/1 the answer row (with the lowered ones digit as its child).
void BuildColumns(engine::Engine& world, engine::SceneObject& figure, const DecimalColumnLevel& level) {
  constexpr float top = 370, second = 270, answer = 150;
  engine::SceneObject& column = ui::MakeNode(world, figure, "Column");
  Row(world, column, "FirstNumber", top);
  Row(world, column, "SecondNumber", second);
  SignAndRule(world, column, level.subtraction, second, kColumnFont);
  engine::SceneObject& row = Row(world, figure, "AnswerRow", answer);
  if (level.lowersOnes) {
    // Small, over the first number's ones digit: right of it stand the point and two places
    // (about 2.4 em in this font).
    MakeLabel(world, row, {"LoweredOnes", 40, {60, 50}}, "", {kRowWidth / 2 - kColumnFont * 2.9f, top - answer + 58},
              kLentColour);
  }
  Hidden(row);
}

// The worked column: first number, second number, answer, with sign and rule.
void BuildWorkedColumn(engine::Engine& world, engine::SceneObject& parent, float firstY, float pitch, int font) {
  engine::SceneObject& worked = ui::MakeNode(world, parent, "WorkedColumn");
  Row(world, worked, "FirstNumber", firstY, font);
  Row(world, worked, "SecondNumber", firstY - pitch, font);
  Row(world, worked, "Answer", firstY - 2.2f * pitch, font);
  Hidden(worked);
}

}  // namespace

PanelParts BuildDecimalColumnObjects(engine::Engine& world, engine::SceneObject& canvas,
                                     const DecimalColumnLevel& level, const DrillButtonSpec& spec) {
  // 0: the sheet, holding the word problem in level 8.
  PanelParts parts = MakeChapterNinePanel(world, canvas, spec);
  engine::SceneObject& panel = *parts.panel;
  engine::SceneObject& sheet = *panel.Child(0);
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  switch (level.layout) {
    case ColumnLayout::Columns: BuildColumns(world, figure, level); break;
    case ColumnLayout::Expression: {
      MakeLabel(world, figure, {"Expression", 64, {580, 100}}, "", {0, 390});
      BuildWorkedColumn(world, figure, 270, 92, 72);
      SignAndRule(world, *figure.Child(1), level.subtraction, 270 - 92, 72);
      break;
    }
    case ColumnLayout::WordProblem:
      MakeLabel(world, sheet, {"Question", 40, {560, 230}, engine::TextAlign::UpperLeft, true}, "", {0, 170});
      BuildWorkedColumn(world, figure, 190, 84, 64);
      SignAndRule(world, *figure.Child(0), level.subtraction, 190 - 84, 64);
      break;
  }
  BuildChapterNineAnswering(world, parts, spec);
  return parts;
}

}  // namespace drills
