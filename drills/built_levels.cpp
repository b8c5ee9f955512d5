#include "drills/built_levels.h"

#include "drills/division/menu04_1/tens_division_levels.h"
#include "drills/division/menu04_2/long_division_levels.h"
#include "drills/numbers/menu01_1/menu01_1_levels.h"
#include "drills/numbers/menu07_1/menu07_1_levels.h"
#include "drills/numbers/menu07_2/menu07_2_levels.h"

namespace drills {
namespace {

constexpr framework::BuiltLevel kBuiltLevels[] = {
    {1, 1, 1, &menu01_1::BuildEasyModePanel},
    {1, 1, 2, &menu01_1::BuildNomalModePanel},
    {1, 1, 3, &menu01_1::BuildDifficultModePanel},
    {1, 1, 4, &menu01_1::BuildDifficult1ModePanel},
    {1, 1, 5, &menu01_1::BuildDifficult2ModePanel},
    {1, 1, 6, &menu01_1::BuildDifficult3ModePanel},
    {4, 1, 1, &menu04_1::BuildEasyModePanel},
    {4, 1, 2, &menu04_1::BuildNomalModePanel},
    {4, 1, 3, &menu04_1::BuildDifficultModePanel},
    {4, 2, 1, menu04_2::kBuildEasyModePanel},
    {4, 2, 2, menu04_2::kBuildNomalModePanel},
    {4, 2, 3, menu04_2::kBuildDifficultModePanel},
    {4, 2, 4, menu04_2::kBuildDifficult1ModePanel},
    {7, 1, 1, &menu07_1::BuildEasyModePanel},
    {7, 1, 2, &menu07_1::BuildNomalModePanel},
    {7, 1, 3, &menu07_1::BuildDifficultModePanel},
    {7, 1, 4, &menu07_1::BuildDifficult1ModePanel},
    {7, 1, 5, &menu07_1::BuildDifficult2ModePanel},
    {7, 2, 1, &menu07_2::BuildEasyModePanel},
    {7, 2, 2, &menu07_2::BuildNomalModePanel},
    {7, 2, 3, &menu07_2::BuildDifficultModePanel},
    {7, 2, 4, &menu07_2::BuildDifficult1ModePanel},
};

}  // namespace

std::span<const framework::BuiltLevel> BuiltLevels() { return kBuiltLevels; }

}  // namespace drills
