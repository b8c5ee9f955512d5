#include "drills/common/fraction_sum_panel.h"

#include "drills/common/fraction_texts.h"
#include "shell/ui_kit.h"

namespace drills {
namespace {

// The row stands low enough that the numerator cell keeps clear of a two-line instruction.
constexpr float kRowY = 225;
constexpr int kFont = 60, kSignFont = 56;
constexpr engine::Vec2 kCellSize = kFractionCellSize;
constexpr float kCellRise = kFractionCellRise;
// The hint's improper forms stand in one row, each below what it equals with an upright "=" this
// far above its centre; the row is low enough that the sum's "=" clears the denominator cell.
constexpr float kEqualsRise = 100, kEqualsClearance = 8;
constexpr float kHintY =
    kRowY - kCellRise - kCellSize.y / 2 - kEqualsClearance - kUprightEqualsHeight / 2 - kEqualsRise;
// The widest row (two mixed numbers and a mixed answer) stays on a sheet of the narrowest canvas.
constexpr float kGap = 8, kSignWidth = 60;

// A mixed number's whole part stands left of its fraction, within the slot.
float OperandWidth(OperandForm form) { return form == OperandForm::Mixed ? 124 : 84; }

// The fraction's centre in a slot that starts at `left`: a mixed number's whole part comes first.
float FractionCentre(OperandForm form, float left) { return left + OperandWidth(form) - 42; }

engine::SceneObject& Sign(engine::Engine& world, engine::SceneObject& parent, const char* name, const char* text,
                          float x) {
  return MakeLabel(world, parent, {name, kSignFont, {kSignWidth, 100}}, text, {x, kRowY});
}

// A text the hint shows below what it equals.
void HintForm(engine::Engine& world, engine::SceneObject& parent, const char* name, float x) {
  engine::SceneObject& form = MakeFractionText(world, parent, name, kFont, {x, kHintY});
  MakeUprightEquals(world, form, {0, kEqualsRise});
  Hidden(form);
}

}  // namespace

PanelParts BuildFractionSumObjects(engine::Engine& world, engine::SceneObject& canvas, const FractionSumLevel& level,
                                   const DrillButtonSpec& spec) {
  // 0: the sheet with the instruction.
  PanelParts parts =
      MakeFractionPanel(world, canvas, spec,
                        level.mixedAnswer ? "計算をしましょう。\n答えは帯分数で書きましょう。" : "計算をしましょう。");
  engine::SceneObject& panel = *parts.panel;

  // The row, centred: first operand, sign, second operand, equals, answer.
  const float answerWidth = level.mixedAnswer ? 2 * kCellSize.x + kGap : kCellSize.x;
  const float width = OperandWidth(level.first) + OperandWidth(level.second) + 2 * kSignWidth + answerWidth + 4 * kGap;
  const float firstLeft = -width / 2;
  const float signX = firstLeft + OperandWidth(level.first) + kGap + kSignWidth / 2;
  const float secondLeft = signX + kSignWidth / 2 + kGap;
  const float equalsX = secondLeft + OperandWidth(level.second) + kGap + kSignWidth / 2;
  const float answerLeft = equalsX + kSignWidth / 2 + kGap;
  const float firstX = FractionCentre(level.first, firstLeft), secondX = FractionCentre(level.second, secondLeft);
  const float wholeCellX = answerLeft + kCellSize.x / 2;
  const float fractionCellX = answerLeft + answerWidth - kCellSize.x / 2;

  // 1: the question. 1/0 the row's texts (1/0/4 the result's improper form), 1/1 and 1/2 the
  // operands' improper forms.
  engine::SceneObject& question = ui::MakeNode(world, panel, "Figure");
  engine::SceneObject& row = ui::MakeNode(world, question, "Expression");
  MakeFractionText(world, row, "First", kFont, {firstX, kRowY}, level.first == OperandForm::Mixed);
  MakeFractionText(world, row, "Second", kFont, {secondX, kRowY}, level.second == OperandForm::Mixed);
  Sign(world, row, "Sign", level.operation == FractionOperation::Add ? "＋" : "－", signX);
  Sign(world, row, "Equals", "＝", equalsX);
  if (level.mixedAnswer) HintForm(world, row, "Result", fractionCellX);
  HintForm(world, question, "FirstImproper", firstX);
  HintForm(world, question, "SecondImproper", secondX);

  // 2: the cells, then the frame over the first cell of the entry, then the bar between the
  // numerator and the denominator.
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  const engine::Vec2 numerator{fractionCellX, kRowY + kCellRise}, denominator{fractionCellX, kRowY - kCellRise};
  if (level.mixedAnswer) {
    MakeSelectorCell(world, answers, parts, "Da", {wholeCellX, kRowY});
    MakeSelectorCell(world, answers, parts, "Bunmo", denominator);
    MakeSelectorCell(world, answers, parts, "Bunshi", numerator);
    MakeFrame(world, answers, {wholeCellX, kRowY}, kCellSize);
  } else {
    MakeSelectorCell(world, answers, parts, "Bunshi", numerator);
    MakeSelectorCell(world, answers, parts, "Bunmo", denominator);
    MakeFrame(world, answers, denominator, kCellSize);
  }
  MakeFractionBar(world, answers, kCellSize.x + 10, {fractionCellX, kRowY});

  // 3 and 4: the confirm button with the keys, and the next button.
  BuildFractionControls(world, parts, spec);
  return parts;
}

}  // namespace drills
