// Unit 4_4's rows and button tables.
#include "drills/division/menu04_4/menu04_4_levels.h"

namespace drills::menu04_4 {
namespace {

constexpr CellSelector kBaseCells[] = {{"10KetaAnswer", 0}, {"1KetaAnswer", 1}};
constexpr EditingKey kEraser[] = {{"EraserButton", EditAction::Erase}};

}  // namespace

const MentalDivisionLevel kDifficultLevel = {1, 100};
const MentalDivisionLevel kDifficult1Level = {10, 99};

// Every level's digit keys type while the hint shows: behind level 3 and 4's red answer too.
const DrillButtonSpec kEasyButtons = LevelButtons({4, 4, 1}, {.digitsTypeDuringHint = true});
const DrillButtonSpec kNomalButtons = LevelButtons({4, 4, 2}, {.selectors = kBaseCells, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficultButtons =
    LevelButtons({4, 4, 3}, {.editingKeys = kEraser, .digitsTypeDuringHint = true});
const DrillButtonSpec kDifficult1Buttons =
    LevelButtons({4, 4, 4}, {.editingKeys = kEraser, .digitsTypeDuringHint = true});

}  // namespace drills::menu04_4
