#include "drills/built_levels.h"

#include "drills/decimals/menu12_1/product_levels.h"
#include "drills/division/menu04_1/tens_division_levels.h"
#include "drills/division/menu04_2/long_division_levels.h"

namespace drills {
namespace {

constexpr framework::BuiltLevel kBuiltLevels[] = {
    {4, 1, 1, &menu04_1::BuildEasyModePanel},
    {4, 1, 2, &menu04_1::BuildNomalModePanel},
    {4, 1, 3, &menu04_1::BuildDifficultModePanel},
    {4, 2, 1, menu04_2::kBuildEasyModePanel},
    {4, 2, 2, menu04_2::kBuildNomalModePanel},
    {4, 2, 3, menu04_2::kBuildDifficultModePanel},
    {4, 2, 4, menu04_2::kBuildDifficult1ModePanel},
    {12, 1, 1, &menu12_1::BuildEasyModePanel},
    {12, 1, 2, &menu12_1::BuildNomalModePanel},
    {12, 1, 3, &menu12_1::BuildDifficultModePanel},
    {12, 1, 4, &menu12_1::BuildDifficult1ModePanel},
    {12, 1, 5, &menu12_1::BuildDifficult2ModePanel},
    {12, 1, 6, &menu12_1::BuildDifficult3ModePanel},
    {12, 1, 7, &menu12_1::BuildDifficult4ModePanel},
    {12, 1, 8, &menu12_1::BuildDifficult5ModePanel},
};

}  // namespace

std::span<const framework::BuiltLevel> BuiltLevels() { return kBuiltLevels; }

}  // namespace drills
