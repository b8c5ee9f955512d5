// Unit 2_1's rows and button tables.
#include "drills/numbers/menu02_1/menu02_1_levels.h"

namespace drills::menu02_1 {

// The drawn year goes in front of this text, which is why it starts at 年.
const MonthlyMeansLevel kNomalLevel = {1, "年東京の年間へんきん気温を折れ線ぐらふにあらわしましょう。",
                                       "<size=24>度</size>"};
const MonthlyMeansLevel kDifficultLevel = {
    2, "年東京とシドニーの年間へいきん気温(きおん)を折れ線グラフに表しましょう。", "<size=20>度</size>"};

namespace {

// Both graph levels share these rows. Level 2's panel builds no ToukyouButton or SidoniButton, so
// the last two rows find their buttons on level 3 alone.
constexpr LevelKey kGraphKeys[] = {
    {"LeftButton", kLeftKey},          {"RightButton", kRightKey},
    {"UpButton", kUpKey, false, true}, {"DownButton", kDownKey, false, true},
    {"ToukyouButton", kTokyoKey},      {"SidoniButton", kSydneyKey},
};

}  // namespace

// The triple's last number is the level: 1 here, 2 and 3 for the graph levels below.
const DrillButtonSpec kEasyButtons =
    LevelButtons({2, 1, 1}, {.editingKeys = kEraser_Button, .confirmRestsUnderHint = true});
const DrillButtonSpec kNomalButtons =
    LevelButtons({2, 1, 2}, {.choice = {.checks = true, .hintAtWrong = 3}, .levelKeys = kGraphKeys});
const DrillButtonSpec kDifficultButtons =
    LevelButtons({2, 1, 3}, {.choice = {.checks = true, .hintAtWrong = 3}, .levelKeys = kGraphKeys});

}  // namespace drills::menu02_1
