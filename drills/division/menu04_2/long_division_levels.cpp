#include "drills/division/menu04_2/long_division_levels.h"

namespace drills::menu04_2 {
namespace {

// The quotient is drawn again until the level's rule keeps it (q from 13..36, or 10 x 1..4).
bool KeepsEasyQuotient(int d, int q) { return d * q < 100 && q % 10 != 0 && d * (q % 10) >= 10; }
bool KeepsNomalQuotient(int d, int q) { return d * q < 96 && q % 10 != 0 && d * (q % 10) >= 10; }
bool KeepsDifficultQuotient(int d, int q) { return d * q < 96 && q % 10 != 0 && d * (q % 10) <= 9; }
bool KeepsDifficult1Quotient(int d, int q) { return d * (q / 10) <= 9; }

constexpr CellSelector kQuotientCells[] = {{"10KetaAnswer", 0}, {"1KetaAnswer", 1}};
constexpr CellSelector kQuotientAndRemainderCells[] = {{"10KetaAnswer", 0}, {"1KetaAnswer", 1}, {"AmariAnswer", 2}};

}  // namespace

// class name, level, divisors, quotient draw and step, rule, remainder, colours
const TwoDigitDivisionLevel kEasyLevel = {
    "CMenu4_2ContentsSceneEasyMode", 1, 2, 4, 13, 36, 1, &KeepsEasyQuotient, false, false};
const TwoDigitDivisionLevel kNomalLevel = {
    "CMenu4_2ContentsSceneNomalMode", 2, 2, 7, 13, 36, 1, &KeepsNomalQuotient, true, true};
const TwoDigitDivisionLevel kDifficultLevel = {
    "CMenu4_2ContentsSceneDifficultMode", 3, 2, 4, 13, 36, 1, &KeepsDifficultQuotient, true, true};
const TwoDigitDivisionLevel kDifficult1Level = {
    "CMenu4_2ContentsSceneDifficult1Mode", 4, 2, 4, 1, 4, 10, &KeepsDifficult1Quotient, true, true};

// The digit keys type while the hint shows: they overwrite the revealed cells.
const DrillButtonSpec kEasyButtons = {
    "CMenu4_2ContentsSceneEasyModeButton", "EasyMode", "EasyNextButton", kQuotientCells, kNextLevelOpens, true};
const DrillButtonSpec kNomalButtons = {"CMenu4_2ContentsSceneNomalModeButton",
                                       "NomalMode",
                                       "NomalNextButton",
                                       kQuotientAndRemainderCells,
                                       kNextLevelOpens,
                                       true};
const DrillButtonSpec kDifficultButtons = {"CMenu4_2ContentsSceneDifficultModeButton",
                                           "DifficultMode",
                                           "DifficultNextButton",
                                           kQuotientAndRemainderCells,
                                           kNextLevelOpens,
                                           true};
const DrillButtonSpec kDifficult1Buttons = {"CMenu4_2ContentsSceneDifficult1ModeButton",
                                            "Difficult1Mode",
                                            "Difficult1NextButton",
                                            kQuotientAndRemainderCells,
                                            kNextLevelOpens,
                                            true};

}  // namespace drills::menu04_2
