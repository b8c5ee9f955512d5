// Unit 15_1's button tables.
#include "drills/geometry/menu15_1/menu15_1_levels.h"

namespace drills::menu15_1 {
namespace {

// The builder of level 1 pairs entry k with kNamingChoices[k], so the two orders must match.
constexpr CellSelector kSixChoices[] = {{"AnswerText1", 0}, {"AnswerText2", 1}, {"AnswerText3", 2},
                                        {"AnswerText4", 3}, {"AnswerText5", 4}, {"AnswerText6", 5}};
constexpr CellSelector kTwoChoices[] = {{"AnswerText1", 0}, {"AnswerText2", 1}};
// Shared by levels 1 and 3. Level 5 has its own check instead, because an empty selection counts
// as an answer there.
constexpr ChoiceCheck kWarnedCheck = {.checks = true, .warningShake = 0.5f};
// Entry i names the button the level 5 builder makes for edge i, and the numbers are those used in
// kEdgeQuestions.
constexpr CellSelector kEdges[] = {{"AnswerText1", 0}, {"AnswerText2", 1},  {"AnswerText3", 2},   {"AnswerText4", 3},
                                   {"AnswerText5", 4}, {"AnswerText6", 5},  {"AnswerText7", 6},   {"AnswerText8", 7},
                                   {"AnswerText9", 8}, {"AnswerText10", 9}, {"AnswerText11", 10}, {"AnswerText12", 11}};
constexpr CellSelector kFieldSelectors[] = {{"YokoText", 0}, {"TateText", 1}};

}  // namespace

const DrillButtonSpec kEasyButtons = LevelButtons({15, 1, 1}, {.selectors = kSixChoices, .choice = kWarnedCheck});
const DrillButtonSpec kNomalButtons =
    LevelButtons({15, 1, 2}, {.editingKeys = kEraser_Button, .confirmRestsUnderHint = true});
const DrillButtonSpec kDifficultButtons = LevelButtons({15, 1, 3}, {.selectors = kTwoChoices, .choice = kWarnedCheck});
const DrillButtonSpec kDifficult1Buttons =
    LevelButtons({15, 1, 4}, {.editingKeys = kEraser_Button, .confirmRestsUnderHint = true});
const DrillButtonSpec kDifficult2Buttons =
    LevelButtons({15, 1, 5}, {.selectors = kEdges, .choice = {.checks = true, .hintAtWrong = 3}});
// Level 6 names no editing keys: a digit replaces the one already in its field, so a mistake is
// corrected by selecting the field and typing again.
const DrillButtonSpec kDifficult3Buttons =
    LevelButtons({15, 1, 6}, {.selectors = kFieldSelectors, .confirmRestsUnderHint = true});

}  // namespace drills::menu15_1
