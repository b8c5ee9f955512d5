// Unit 6_1's rows and button tables.
#include "drills/numbers/menu06_1/menu06_1_levels.h"

#include "drills/common/numbers_keypad.h"
#include "drills/numbers/menu06_1/rounding_texts.h"

namespace drills::menu06_1 {

// Rounding, wording and colour describe one direction and must change together. PlaceRoundingMode
// puts the place name in for 1Str1 and before the caption.
const PlaceRoundingLevel kRoundUpLevel = {
    Rounding::Up, "次の数字を<color=#ff0000>1Str1の位</color>まで切り上げ(きりあげ)をするといくらになりますか。",
    "の位まで切り上げ", kGoesUpColour};
const PlaceRoundingLevel kRoundDownLevel = {
    Rounding::Down, "次の数字を<color=#ff0000>1Str1の位</color>まで切り捨て(きりすて)をするといくらになりますか。",
    "の位まで切り捨て", kStaysColour};

namespace {

// The level 1 panel names its two cards from this table and places them by cell at x = −150 + 300
// × cell: Left at −150, Right at 150.
constexpr CellSelector kThousands[] = {{"Left", 0}, {"Right", 1}};
// Level 4's boxes: "MaxAnswer" selects the first box, which holds the smallest number.
constexpr CellSelector kRangeBoxes[] = {{"MaxAnswer", 0}, {"MinAnswer", 1}};
// The name has to equal the eraser name that the panel passes to BuildControls.
constexpr EditingKey kEraser[] = {{"EraserButton", EditAction::Erase}};

}  // namespace

// The third number is the level, counted from 1, so the names run behind it: kDifficult2Buttons
// belongs to level 5.
const DrillButtonSpec kEasyButtons = LevelButtons({6, 1, 1}, {.selectors = kThousands, .choice = {.checks = true}});
const DrillButtonSpec kNomalButtons = LevelButtons({6, 1, 2}, numbers::kRedHintKeypadButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({6, 1, 3}, numbers::kRedHintKeypadButtons);
const DrillButtonSpec kDifficult1Buttons =
    LevelButtons({6, 1, 4}, {.selectors = kRangeBoxes, .editingKeys = kEraser, .confirmRestsUnderHint = true});
const DrillButtonSpec kDifficult2Buttons = LevelButtons({6, 1, 5}, numbers::kRedHintKeypadButtons);
const DrillButtonSpec kDifficult3Buttons = LevelButtons({6, 1, 6}, numbers::kRedHintKeypadButtons);
const DrillButtonSpec kDifficult4Buttons = LevelButtons({6, 1, 7}, numbers::kRedHintKeypadButtons);
const DrillButtonSpec kDifficult5Buttons = LevelButtons({6, 1, 8}, numbers::kRedHintKeypadButtons);

}  // namespace drills::menu06_1
