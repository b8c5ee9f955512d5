// Unit 11_1's button tables.
#include "drills/numbers/menu11_1/menu11_1_levels.h"

namespace drills::menu11_1 {
namespace {

// Indices run in reading order, four to a row: "Answer6" is cell 5, row 1, column 1. The panel
// creates the cells in this order from the table's child 1 on, so keep the entries sorted.
constexpr CellSelector kTwelveCells[] = {{"Answer1", 0}, {"Answer2", 1},  {"Answer3", 2},   {"Answer4", 3},
                                         {"Answer5", 4}, {"Answer6", 5},  {"Answer7", 6},   {"Answer8", 7},
                                         {"Answer9", 8}, {"Answer10", 9}, {"Answer11", 10}, {"Answer12", 11}};
// Three to a row here, so "Answer6" is row 1, column 2.
constexpr CellSelector kNineCells[] = {{"Answer1", 0}, {"Answer2", 1}, {"Answer3", 2}, {"Answer4", 3}, {"Answer5", 4},
                                       {"Answer6", 5}, {"Answer7", 6}, {"Answer8", 7}, {"Answer9", 8}};

}  // namespace

const DrillButtonSpec kEasyButtons = LevelButtons({11, 1, 1}, {.selectors = kTwelveCells});
const DrillButtonSpec kNomalButtons = LevelButtons({11, 1, 2}, {.selectors = kNineCells});

}  // namespace drills::menu11_1
