#include "drills/built_levels.h"

#include "drills/division/menu04_2/long_division_levels.h"
#include "drills/division/menu08_2/long_division_levels.h"
#include "drills/division/menu08_3/long_division_levels.h"

namespace drills {
namespace {

constexpr framework::BuiltLevel kBuiltLevels[] = {
    {4, 2, 1, menu04_2::kBuildEasyModePanel},
    {4, 2, 2, menu04_2::kBuildNomalModePanel},
    {4, 2, 3, menu04_2::kBuildDifficultModePanel},
    {4, 2, 4, menu04_2::kBuildDifficult1ModePanel},
    {8, 2, 1, menu08_2::kBuildEasyModePanel},
    {8, 2, 2, menu08_2::kBuildNomalModePanel},
    {8, 2, 3, menu08_2::kBuildDifficultModePanel},
    {8, 2, 4, menu08_2::kBuildDifficult1ModePanel},
    {8, 2, 5, menu08_2::kBuildDifficult2ModePanel},
    {8, 2, 6, menu08_2::kBuildDifficult3ModePanel},
    {8, 3, 1, menu08_3::kBuildEasyModePanel},
    {8, 3, 2, menu08_3::kBuildNomalModePanel},
    {8, 3, 3, menu08_3::kBuildDifficultModePanel},
    {8, 3, 4, menu08_3::kBuildDifficult1ModePanel},
    {8, 3, 5, menu08_3::kBuildDifficult2ModePanel},
    {8, 3, 6, menu08_3::kBuildDifficult3ModePanel},
    {8, 3, 7, menu08_3::kBuildDifficult4ModePanel},
};

}  // namespace

std::span<const framework::BuiltLevel> BuiltLevels() { return kBuiltLevels; }

}  // namespace drills
