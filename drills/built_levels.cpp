/*
 * Gathers the level panel tables that the units define in their own headers into one constant
 * table and hands out a view of it. Each row pairs the two numbers of a unit's name with that
 * unit's kLevelPanels, so the row {12, 3, ...} goes with menu12_3. Nothing ties the numbers to the
 * namespace beside them: a row that mixes two units still compiles. A new unit therefore takes
 * three matching pieces: its include, its two numbers and its table.
 */
#include "drills/built_levels.h"

#include "drills/decimals/menu09_1/menu09_1_levels.h"
#include "drills/decimals/menu09_2/menu09_2_levels.h"
#include "drills/decimals/menu09_3/menu09_3_levels.h"
#include "drills/decimals/menu09_4/menu09_4_levels.h"
#include "drills/decimals/menu12_1/menu12_1_levels.h"
#include "drills/decimals/menu12_2/menu12_2_levels.h"
#include "drills/decimals/menu12_3/menu12_3_levels.h"
#include "drills/division/menu04_1/menu04_1_levels.h"
#include "drills/division/menu04_2/menu04_2_levels.h"
#include "drills/division/menu04_3/menu04_3_levels.h"
#include "drills/division/menu04_4/menu04_4_levels.h"
#include "drills/division/menu08_1/menu08_1_levels.h"
#include "drills/division/menu08_2/menu08_2_levels.h"
#include "drills/division/menu08_3/menu08_3_levels.h"
#include "drills/division/menu08_4/menu08_4_levels.h"
#include "drills/fractions/menu13_1/menu13_1_levels.h"
#include "drills/fractions/menu13_2/menu13_2_levels.h"
#include "drills/fractions/menu13_3/menu13_3_levels.h"
#include "drills/fractions/menu13_4/menu13_4_levels.h"
#include "drills/geometry/menu03_1/menu03_1_levels.h"
#include "drills/geometry/menu05_1/menu05_1_levels.h"
#include "drills/geometry/menu10_1/menu10_1_levels.h"
#include "drills/geometry/menu15_1/menu15_1_levels.h"
#include "drills/numbers/menu01_1/menu01_1_levels.h"
#include "drills/numbers/menu02_1/menu02_1_levels.h"
#include "drills/numbers/menu06_1/menu06_1_levels.h"
#include "drills/numbers/menu07_1/menu07_1_levels.h"
#include "drills/numbers/menu07_2/menu07_2_levels.h"
#include "drills/numbers/menu11_1/menu11_1_levels.h"
#include "drills/numbers/menu14_1/menu14_1_levels.h"

namespace drills {
namespace {

// One row a unit, in chapter order.
constexpr framework::UnitPanels kUnits[] = {
    {1, 1, menu01_1::kLevelPanels},  {2, 1, menu02_1::kLevelPanels},  {3, 1, menu03_1::kLevelPanels},
    {4, 1, menu04_1::kLevelPanels},  {4, 2, menu04_2::kLevelPanels},  {4, 3, menu04_3::kLevelPanels},
    {4, 4, menu04_4::kLevelPanels},  {5, 1, menu05_1::kLevelPanels},  {6, 1, menu06_1::kLevelPanels},
    {7, 1, menu07_1::kLevelPanels},  {7, 2, menu07_2::kLevelPanels},  {8, 1, menu08_1::kLevelPanels},
    {8, 2, menu08_2::kLevelPanels},  {8, 3, menu08_3::kLevelPanels},  {8, 4, menu08_4::kLevelPanels},
    {9, 1, menu09_1::kLevelPanels},  {9, 2, menu09_2::kLevelPanels},  {9, 3, menu09_3::kLevelPanels},
    {9, 4, menu09_4::kLevelPanels},  {10, 1, menu10_1::kLevelPanels}, {11, 1, menu11_1::kLevelPanels},
    {12, 1, menu12_1::kLevelPanels}, {12, 2, menu12_2::kLevelPanels}, {12, 3, menu12_3::kLevelPanels},
    {13, 1, menu13_1::kLevelPanels}, {13, 2, menu13_2::kLevelPanels}, {13, 3, menu13_3::kLevelPanels},
    {13, 4, menu13_4::kLevelPanels}, {14, 1, menu14_1::kLevelPanels}, {15, 1, menu15_1::kLevelPanels},
};

}  // namespace

// The span carries a pointer and a length, not the rows. It stays valid for the whole run because
// kUnits has static storage, and callers can read the rows but not change them. The length comes
// from the array itself (30 rows here), so an added row reaches callers with no count to update.
std::span<const framework::UnitPanels> BuiltLevels() { return kUnits; }

}  // namespace drills
