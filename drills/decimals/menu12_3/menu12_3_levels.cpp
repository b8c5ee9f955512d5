// Unit 12_3's rows and button tables.
#include "drills/decimals/menu12_3/menu12_3_levels.h"

#include "drills/common/chapter12_keypad.h"

namespace drills::menu12_3 {

// The words follow the amount and the base: 14 and 4 give "14kgは 4kgのなん倍でしょう".
const MultipleLevel kEasyLevel = {"kgは ", "kgのなん倍でしょう"};
const MultipleLevel kNomalLevel = {"Lは ", "Lのなん倍でしょう"};
const MultipleLevel kDifficultLevel = {"mは ", "mのなん倍でしょう"};

// The specs differ only in the level number; the header's extern gives these constants the
// external linkage its aliases rely on.
const DrillButtonSpec kEasyButtons = LevelButtons({12, 3, 1}, kChapterTwelveButtons);
const DrillButtonSpec kNomalButtons = LevelButtons({12, 3, 2}, kChapterTwelveButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({12, 3, 3}, kChapterTwelveButtons);

}  // namespace drills::menu12_3
