/*
 * Holds the constant tables that tell the unit's six levels apart. The header passes each level
 * row to a mode template and each button spec to a button template as a template argument, so the
 * objects need static storage and the addresses stay fixed. The panel builders read the same specs
 * to name the boxes they create.
 */
#include "drills/numbers/menu01_1/menu01_1_levels.h"

namespace drills::menu01_1 {
namespace {

// The place buttons: "1", as many zeros as the box's place, "Kurai".
constexpr CellSelector kTwelvePlaces[] = {
    {"100000000000Kurai", 0}, {"10000000000Kurai", 1}, {"1000000000Kurai", 2}, {"100000000Kurai", 3},
    {"10000000Kurai", 4},     {"1000000Kurai", 5},     {"100000Kurai", 6},     {"10000Kurai", 7},
    {"1000Kurai", 8},         {"100Kurai", 9},         {"10Kurai", 10},        {"1Kurai", 11},
};
// Entry order matters: the panel builder names box k after entry k. Box 3 of sixteen stands for
// 10^(15-3), hence twelve zeros in its name.
constexpr CellSelector kSixteenPlaces[] = {
    {"1000000000000000Kurai", 0},
    {"100000000000000Kurai", 1},
    {"10000000000000Kurai", 2},
    {"1000000000000Kurai", 3},
    {"100000000000Kurai", 4},
    {"10000000000Kurai", 5},
    {"1000000000Kurai", 6},
    {"100000000Kurai", 7},
    {"10000000Kurai", 8},
    {"1000000Kurai", 9},
    {"100000Kurai", 10},
    {"10000Kurai", 11},
    {"1000Kurai", 12},
    {"100Kurai", 13},
    {"10Kurai", 14},
    {"1Kurai", 15},
};
// Level 3 spells its eraser differently from levels 4 to 6; each spelling equals the one its panel
// builder passes to BuildControls.
constexpr EditingKey kEraser[] = {{"EraserButton", EditAction::Erase}};
constexpr EditingKey kColumnKeys[] = {{"BackSpace_Button", EditAction::BackSpace},
                                      {"Eraser_button", EditAction::Erase}};

}  // namespace

// The function is stored, not called, so the word lists are built only when BuildLists runs.
const LargeNumberLevel kEasyLevel = {12, &TwelvePlaceWords};
const LargeNumberLevel kNomalLevel = {16, &SixteenPlaceWords};
const ColumnMultiplicationLevel kDifficult1Level = {&kDifficult1Factors};
const ColumnMultiplicationLevel kDifficult2Level = {&kDifficult2Factors};
const ColumnMultiplicationLevel kDifficult3Level = {&kDifficult3Factors};

const DrillButtonSpec kEasyButtons = LevelButtons({1, 1, 1}, {.selectors = kTwelvePlaces});
const DrillButtonSpec kNomalButtons = LevelButtons({1, 1, 2}, {.selectors = kSixteenPlaces});
const DrillButtonSpec kDifficultButtons =
    LevelButtons({1, 1, 3}, {.selectors = kSixteenPlaces, .editingKeys = kEraser});
// No selectors here: these levels have a single answer cell.
const DrillButtonSpec kDifficult1Buttons = LevelButtons({1, 1, 4}, {.editingKeys = kColumnKeys});
const DrillButtonSpec kDifficult2Buttons = LevelButtons({1, 1, 5}, {.editingKeys = kColumnKeys});
const DrillButtonSpec kDifficult3Buttons = LevelButtons({1, 1, 6}, {.editingKeys = kColumnKeys});

}  // namespace drills::menu01_1
