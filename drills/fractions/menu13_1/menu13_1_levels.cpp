// Unit 13_1's rows and button tables.
#include "drills/fractions/menu13_1/menu13_1_levels.h"

namespace drills::menu13_1 {
namespace {

// Level 1's cell indices: numerator 0, denominator 1. The names have to match those the panel
// gives its cells.
constexpr CellSelector kFractionSelectors[] = {{"Bunshi", 0}, {"Bunmo", 1}};
// Level 2 adds the whole number as cell 2, after the fraction, though it stands to the left on the
// panel.
constexpr CellSelector kScaleSelectors[] = {{"Bunshi", 0}, {"Bunmo", 1}, {"Da", 2}};
// The index of a choice is the kind it stands for: 0 proper, 1 improper, 2 mixed. The panel takes
// its choice names from this table.
constexpr CellSelector kKinds[] = {{"AnswerText1", 0}, {"AnswerText2", 1}, {"AnswerText3", 2}};
// Level 5 counts from the whole number, then denominator, then numerator, unlike levels 1 and 2,
// which put the numerator first.
constexpr CellSelector kMixedSelectors[] = {{"TaiAnswer", 0}, {"BunmoAnswer", 1}, {"BunsiAnswer", 2}};
constexpr CellSelector kImproperSelectors[] = {{"BunmoAnswer", 0}, {"BunsiAnswer", 1}};

}  // namespace

const ImproperFractionLevel kDifficult1Level = {ImproperTask::WholeNumber};
const ImproperFractionLevel kDifficult2Level = {ImproperTask::ToMixedNumber};
const ImproperFractionLevel kDifficult3Level = {ImproperTask::ToImproperFraction};

// Levels 1 and 2 combine cell selectors with the eraser.
const DrillButtonSpec kEasyButtons = LevelButtons(
    {13, 1, 1}, {.selectors = kFractionSelectors, .editingKeys = kEraser_Button, .confirmRestsUnderHint = true});
const DrillButtonSpec kNomalButtons = LevelButtons(
    {13, 1, 2}, {.selectors = kScaleSelectors, .editingKeys = kEraser_Button, .confirmRestsUnderHint = true});
// Level 3 has choices instead of cells, so it sets no editing keys; its answer goes through the
// check button.
const DrillButtonSpec kDifficultButtons = LevelButtons({13, 1, 3}, {.selectors = kKinds, .choice = {.checks = true}});
const DrillButtonSpec kDifficult1Buttons =
    LevelButtons({13, 1, 4}, {.editingKeys = kEraser_Button, .confirmRestsUnderHint = true});
const DrillButtonSpec kDifficult2Buttons =
    LevelButtons({13, 1, 5}, {.selectors = kMixedSelectors, .confirmRestsUnderHint = true});
const DrillButtonSpec kDifficult3Buttons =
    LevelButtons({13, 1, 6}, {.selectors = kImproperSelectors, .confirmRestsUnderHint = true});

}  // namespace drills::menu13_1
