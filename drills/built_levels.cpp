/*
 * Gathers the panel builders of the drill units into one constant table and hands it out as a
 * read-only view. Each row ties three numbers to the builder for that level, so a caller holding
 * the view can go from a level's numbers to its panel without including a unit's header. No code
 * here calls a builder or keeps changing state: the table is fixed at compile time and BuiltLevels
 * only exposes it. Adding a level takes its unit's header among the includes and a row in the
 * table; the view grows with the array.
 */
#include "drills/built_levels.h"

#include "drills/decimals/menu09_1/writing_levels.h"
#include "drills/decimals/menu09_2/structure_levels.h"
#include "drills/decimals/menu09_3/addition_levels.h"
#include "drills/decimals/menu09_4/subtraction_levels.h"
#include "drills/decimals/menu12_1/product_levels.h"
#include "drills/decimals/menu12_2/division_levels.h"
#include "drills/decimals/menu12_3/multiple_levels.h"
#include "drills/division/menu04_1/tens_division_levels.h"
#include "drills/division/menu04_2/long_division_levels.h"
#include "drills/division/menu04_3/long_division_levels.h"
#include "drills/division/menu04_4/times_levels.h"
#include "drills/division/menu08_1/tens_divisor_levels.h"
#include "drills/division/menu08_2/long_division_levels.h"
#include "drills/division/menu08_3/long_division_levels.h"
#include "drills/division/menu08_4/rules_of_division_levels.h"
#include "drills/fractions/menu13_1/improper_fraction_modes.h"
#include "drills/geometry/menu03_1/angle_size_modes.h"
#include "drills/geometry/menu03_1/drawing_mode.h"
#include "drills/geometry/menu03_1/protractor_mode.h"
#include "drills/geometry/menu05_1/choice_levels.h"
#include "drills/geometry/menu05_1/keypad_levels.h"
#include "drills/geometry/menu10_1/area_levels.h"
#include "drills/geometry/menu10_1/area_units_mode.h"
#include "drills/geometry/menu15_1/edge_grid_levels.h"
#include "drills/geometry/menu15_1/solid_levels.h"
#include "drills/fractions/menu13_1/kinds_of_fractions_mode.h"
#include "drills/fractions/menu13_1/scale_mixed_number_mode.h"
#include "drills/fractions/menu13_1/tape_fraction_mode.h"
#include "drills/fractions/menu13_2/compare_fractions_mode.h"
#include "drills/fractions/menu13_2/equal_fraction_mode.h"
#include "drills/fractions/menu13_2/missing_numerator_mode.h"
#include "drills/fractions/menu13_3/fraction_addition_levels.h"
#include "drills/fractions/menu13_4/fraction_subtraction_levels.h"
#include "drills/numbers/menu01_1/menu01_1_levels.h"
#include "drills/numbers/menu02_1/line_graph_levels.h"
#include "drills/numbers/menu06_1/menu06_1_levels.h"
#include "drills/numbers/menu11_1/data_table_levels.h"
#include "drills/numbers/menu14_1/change_table_levels.h"
#include "drills/numbers/menu07_1/menu07_1_levels.h"
#include "drills/numbers/menu07_2/menu07_2_levels.h"

namespace drills {
namespace {

// The first two numbers repeat the unit in the builder's namespace, and the third is the level
// within it: Easy is 1, Nomal 2, Difficult 3, and DifficultN is N + 3, so {12, 2, 9} goes with
// Difficult6 of menu12_2. Each triple stands once, and a unit's levels run from 1 without a gap.
// The rows are not sorted (2_1 stands amid the rows of 4_2, and 14_1 comes before 11_1), so a
// search must not rely on their order. Entries with & are functions, those named kBuild are
// constants; as the array is constexpr, both must be constant expressions.
constexpr framework::BuiltLevel kBuiltLevels[] = {
    {1, 1, 1, &menu01_1::BuildEasyModePanel},
    {1, 1, 2, &menu01_1::BuildNomalModePanel},
    {1, 1, 3, &menu01_1::BuildDifficultModePanel},
    {1, 1, 4, &menu01_1::BuildDifficult1ModePanel},
    {1, 1, 5, &menu01_1::BuildDifficult2ModePanel},
    {1, 1, 6, &menu01_1::BuildDifficult3ModePanel},
    {3, 1, 1, &menu03_1::BuildEasyModePanel},
    {3, 1, 2, &menu03_1::BuildNomalModePanel},
    {3, 1, 3, &menu03_1::BuildDifficultModePanel},
    {3, 1, 4, &menu03_1::BuildDifficult1ModePanel},
    {3, 1, 5, &menu03_1::BuildDifficult2ModePanel},
    {4, 1, 1, &menu04_1::BuildEasyModePanel},
    {4, 1, 2, &menu04_1::BuildNomalModePanel},
    {4, 1, 3, &menu04_1::BuildDifficultModePanel},
    {4, 2, 1, menu04_2::kBuildEasyModePanel},
    {4, 2, 2, menu04_2::kBuildNomalModePanel},
    {4, 2, 3, menu04_2::kBuildDifficultModePanel},
    {4, 2, 4, menu04_2::kBuildDifficult1ModePanel},
    {2, 1, 1, &menu02_1::BuildEasyModePanel},
    {2, 1, 2, &menu02_1::BuildNomalModePanel},
    {2, 1, 3, &menu02_1::BuildDifficultModePanel},
    {6, 1, 1, &menu06_1::BuildEasyModePanel},
    {6, 1, 2, &menu06_1::BuildNomalModePanel},
    {6, 1, 3, &menu06_1::BuildDifficultModePanel},
    {6, 1, 4, &menu06_1::BuildDifficult1ModePanel},
    {6, 1, 5, &menu06_1::BuildDifficult2ModePanel},
    {6, 1, 6, &menu06_1::BuildDifficult3ModePanel},
    {6, 1, 7, &menu06_1::BuildDifficult4ModePanel},
    {6, 1, 8, &menu06_1::BuildDifficult5ModePanel},
    {7, 1, 1, &menu07_1::BuildEasyModePanel},
    {7, 1, 2, &menu07_1::BuildNomalModePanel},
    {7, 1, 3, &menu07_1::BuildDifficultModePanel},
    {7, 1, 4, &menu07_1::BuildDifficult1ModePanel},
    {7, 1, 5, &menu07_1::BuildDifficult2ModePanel},
    {7, 2, 1, &menu07_2::BuildEasyModePanel},
    {7, 2, 2, &menu07_2::BuildNomalModePanel},
    {7, 2, 3, &menu07_2::BuildDifficultModePanel},
    {7, 2, 4, &menu07_2::BuildDifficult1ModePanel},
    {4, 2, 5, menu04_2::kBuildDifficult2ModePanel},
    {4, 2, 6, menu04_2::kBuildDifficult3ModePanel},
    {4, 3, 1, menu04_3::kBuildEasyModePanel},
    {4, 3, 2, menu04_3::kBuildNomalModePanel},
    {4, 3, 3, menu04_3::kBuildDifficultModePanel},
    {4, 3, 4, menu04_3::kBuildDifficult1ModePanel},
    {4, 3, 5, menu04_3::kBuildDifficult2ModePanel},
    {4, 3, 6, menu04_3::kBuildDifficult3ModePanel},
    {4, 4, 1, &menu04_4::BuildEasyModePanel},
    {4, 4, 2, &menu04_4::BuildNomalModePanel},
    {4, 4, 3, &menu04_4::BuildDifficultModePanel},
    {4, 4, 4, &menu04_4::BuildDifficult1ModePanel},
    {5, 1, 1, &menu05_1::BuildEasyModePanel},
    {5, 1, 2, &menu05_1::BuildNomalModePanel},
    {5, 1, 3, &menu05_1::BuildDifficultModePanel},
    {5, 1, 4, &menu05_1::BuildDifficult1ModePanel},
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
    {8, 1, 1, &menu08_1::BuildEasyModePanel},
    {8, 1, 2, &menu08_1::BuildNomalModePanel},
    {8, 1, 3, &menu08_1::BuildDifficultModePanel},
    {8, 4, 1, &menu08_4::BuildEasyModePanel},
    {8, 4, 2, &menu08_4::BuildNomalModePanel},
    {8, 4, 3, &menu08_4::BuildDifficultModePanel},
    {8, 4, 4, &menu08_4::BuildDifficult1ModePanel},
    {9, 1, 1, &menu09_1::BuildEasyModePanel},
    {9, 1, 2, &menu09_1::BuildNomalModePanel},
    {9, 1, 3, &menu09_1::BuildDifficultModePanel},
    {9, 1, 4, &menu09_1::BuildDifficult1ModePanel},
    {9, 1, 5, &menu09_1::BuildDifficult2ModePanel},
    {9, 2, 1, &menu09_2::BuildEasyModePanel},
    {9, 2, 2, &menu09_2::BuildNomalModePanel},
    {9, 2, 3, &menu09_2::BuildDifficultModePanel},
    {9, 2, 4, &menu09_2::BuildDifficult1ModePanel},
    {9, 3, 1, menu09_3::kBuildEasyModePanel},
    {9, 3, 2, menu09_3::kBuildNomalModePanel},
    {9, 3, 3, menu09_3::kBuildDifficultModePanel},
    {9, 3, 4, menu09_3::kBuildDifficult1ModePanel},
    {9, 3, 5, menu09_3::kBuildDifficult2ModePanel},
    {9, 3, 6, menu09_3::kBuildDifficult3ModePanel},
    {9, 3, 7, menu09_3::kBuildDifficult4ModePanel},
    {9, 3, 8, menu09_3::kBuildDifficult5ModePanel},
    {9, 4, 1, menu09_4::kBuildEasyModePanel},
    {9, 4, 2, menu09_4::kBuildNomalModePanel},
    {9, 4, 3, menu09_4::kBuildDifficultModePanel},
    {9, 4, 4, menu09_4::kBuildDifficult1ModePanel},
    {9, 4, 5, menu09_4::kBuildDifficult2ModePanel},
    {9, 4, 6, menu09_4::kBuildDifficult3ModePanel},
    {9, 4, 7, menu09_4::kBuildDifficult4ModePanel},
    {9, 4, 8, menu09_4::kBuildDifficult5ModePanel},
    {10, 1, 1, &menu10_1::BuildEasyModePanel},
    {10, 1, 2, &menu10_1::BuildNomalModePanel},
    {10, 1, 3, &menu10_1::BuildDifficultModePanel},
    {10, 1, 4, &menu10_1::BuildDifficult1ModePanel},
    {14, 1, 1, &menu14_1::BuildEasyModePanel},
    {14, 1, 2, &menu14_1::BuildNomalModePanel},
    {14, 1, 3, &menu14_1::BuildDifficultModePanel},
    {11, 1, 1, &menu11_1::BuildEasyModePanel},
    {11, 1, 2, &menu11_1::BuildNomalModePanel},
    {12, 1, 1, &menu12_1::BuildEasyModePanel},
    {12, 1, 2, &menu12_1::BuildNomalModePanel},
    {12, 1, 3, &menu12_1::BuildDifficultModePanel},
    {12, 1, 4, &menu12_1::BuildDifficult1ModePanel},
    {12, 1, 5, &menu12_1::BuildDifficult2ModePanel},
    {12, 1, 6, &menu12_1::BuildDifficult3ModePanel},
    {12, 1, 7, &menu12_1::BuildDifficult4ModePanel},
    {12, 1, 8, &menu12_1::BuildDifficult5ModePanel},
    {13, 1, 1, &menu13_1::BuildEasyModePanel},
    {13, 1, 2, &menu13_1::BuildNomalModePanel},
    {13, 1, 3, &menu13_1::BuildDifficultModePanel},
    {13, 1, 4, &menu13_1::BuildDifficult1ModePanel},
    {13, 1, 5, &menu13_1::BuildDifficult2ModePanel},
    {13, 1, 6, &menu13_1::BuildDifficult3ModePanel},
    {13, 2, 1, &menu13_2::BuildEasyModePanel},
    {13, 2, 2, &menu13_2::BuildNomalModePanel},
    {13, 2, 3, &menu13_2::BuildDifficultModePanel},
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
    {12, 2, 1, &menu12_2::BuildEasyModePanel},
    {12, 2, 2, &menu12_2::BuildNomalModePanel},
    {12, 2, 3, &menu12_2::BuildDifficultModePanel},
    {12, 2, 4, &menu12_2::BuildDifficult1ModePanel},
    {12, 2, 5, &menu12_2::BuildDifficult2ModePanel},
    {12, 2, 6, &menu12_2::BuildDifficult3ModePanel},
    {12, 2, 7, &menu12_2::BuildDifficult4ModePanel},
    {12, 2, 8, &menu12_2::BuildDifficult5ModePanel},
    {12, 2, 9, &menu12_2::BuildDifficult6ModePanel},
    {12, 3, 1, &menu12_3::BuildEasyModePanel},
    {12, 3, 2, &menu12_3::BuildNomalModePanel},
    {12, 3, 3, &menu12_3::BuildDifficultModePanel},
    {15, 1, 1, &menu15_1::BuildEasyModePanel},
    {15, 1, 2, &menu15_1::BuildNomalModePanel},
    {15, 1, 3, &menu15_1::BuildDifficultModePanel},
    {15, 1, 4, &menu15_1::BuildDifficult1ModePanel},
    {15, 1, 5, &menu15_1::BuildDifficult2ModePanel},
    {15, 1, 6, &menu15_1::BuildDifficult3ModePanel},
};

}  // namespace

// The array converts to a span that carries its length, so no count has to be kept in step when
// rows are added or removed. The span copies nothing and owns nothing; it stays valid for the
// whole run because the array has static storage. Being constant-initialized, the table is also
// ready for a call made while other static objects are still being set up. The elements are const,
// so a caller can read or copy a row but not swap a builder through the view.
std::span<const framework::BuiltLevel> BuiltLevels() { return kBuiltLevels; }

}  // namespace drills
