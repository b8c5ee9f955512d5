#include "drills/built_levels.h"

#include "drills/division/menu04_1/tens_division_levels.h"
#include "drills/division/menu04_2/long_division_levels.h"
#include "drills/fractions/menu13_1/kinds_of_fractions_mode.h"
#include "drills/fractions/menu13_3/fraction_addition_levels.h"
#include "drills/fractions/menu13_4/fraction_subtraction_levels.h"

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
    {13, 1, 3, &menu13_1::BuildDifficultModePanel},
    {13, 3, 1, menu13_3::kBuildEasyModePanel},
    {13, 3, 2, menu13_3::kBuildNomalModePanel},
    {13, 3, 3, menu13_3::kBuildDifficultModePanel},
    {13, 3, 4, menu13_3::kBuildDifficult1ModePanel},
    {13, 3, 5, menu13_3::kBuildDifficult2ModePanel},
    {13, 4, 1, menu13_4::kBuildEasyModePanel},
    {13, 4, 2, menu13_4::kBuildNomalModePanel},
    {13, 4, 3, menu13_4::kBuildDifficultModePanel},
    {13, 4, 4, menu13_4::kBuildDifficult1ModePanel},
    {13, 4, 5, menu13_4::kBuildDifficult2ModePanel},
};

}  // namespace

std::span<const framework::BuiltLevel> BuiltLevels() { return kBuiltLevels; }

}  // namespace drills
