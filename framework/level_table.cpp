/*
 * Holds the titles and screen numbers of the levels as constant arrays, one for each unit, and
 * finds a unit's array by its chapter and unit number. An array's order is the level order, so the
 * entry at index 0 is level 1, and its length is the unit's number of levels. A new unit needs
 * both its array and a row in kUnitLevels, because the lookup sees only the rows.
 */
#include "framework/level_table.h"

namespace framework {
namespace {

// Screen numbers are n + 1 for level n, except in units 3_1 and 6_1, whose later levels share one.
constexpr LevelDef kUnit1_1[] = {{"<size=42>大きい数のしくみ1</size>", 2},
                                 {"<size=42>大きい数のしくみ2</size>", 3},
                                 {"整数のしくみ", 4},
                                 {"かけ算1", 5},
                                 {"かけ算2", 6},
                                 {"かけ算3", 7}};
constexpr LevelDef kUnit2_1[] = {{"折れ線グラフ1", 2}, {"折れ線グラフ2", 3}, {"折れ線グラフ3", 4}};
// Levels 3 to 5 share screen number 4. The number only has to differ from the menu's 1, so it
// can't be used to tell which level runs.
constexpr LevelDef kUnit3_1[] = {
    {"はかり方1", 2}, {"はかり方2", 3}, {"かき方", 4}, {"角の大きさ1", 4}, {"角の大きさ2", 4}};
constexpr LevelDef kUnit4_1[] = {{"何十になるわり算", 2}, {"何百になるわり算", 3}, {"文章問題", 4}};
constexpr LevelDef kUnit4_2[] = {{"わり算1", 2}, {"わり算2", 3},   {"わり算3", 4},
                                 {"わり算4", 5}, {"文章問題1", 6}, {"文章問題2", 7}};
constexpr LevelDef kUnit4_3[] = {{"わり算1", 2},   {"わり算2", 3},   {"わり算3", 4},
                                 {"文章問題1", 5}, {"文章問題2", 6}, {"文章問題3", 7}};
constexpr LevelDef kUnit4_4[] = {{"倍の計算1", 2}, {"倍の計算2", 3}, {"暗算1", 4}, {"暗算2", 5}};
// Only the two titles with a size tag set their own text size; the tag is part of the stored
// string, so code that measures or compares titles sees it too.
constexpr LevelDef kUnit5_1[] = {{"直線の交わり方", 2},
                                 {"直線のならび方", 3},
                                 {"<size=40>いろいろな四角形1</size>", 4},
                                 {"<size=40>いろいろな四角形2</size>", 5}};
// Levels 6, 7 and 8 all take screen number 7, so the last level's number is not the level count
// plus one here.
constexpr LevelDef kUnit6_1[] = {{"表し方", 2},   {"四捨五入1", 3}, {"四捨五入2", 4},     {"四捨五入のはんい", 5},
                                 {"切り上げ", 6}, {"切り捨て", 7},  {"がい数の計算1", 7}, {"がい数の計算2", 7}};
constexpr LevelDef kUnit7_1[] = {
    {"計算のきまり1", 2}, {"計算のきまり2", 3}, {"計算のきまり3", 4}, {"計算のきまり4", 5}, {"計算のきまり5", 6}};
// These four titles also open unit 7_1, so a title alone does not identify a level; chapter and
// unit have to go with it.
constexpr LevelDef kUnit7_2[] = {
    {"計算のきまり1", 2}, {"計算のきまり2", 3}, {"計算のきまり3", 4}, {"計算のきまり4", 5}};
constexpr LevelDef kUnit8_1[] = {{"かんたん", 2}, {"ふつう", 3}, {"文章問題", 4}};
constexpr LevelDef kUnit8_2[] = {{"かんたん1", 2}, {"かんたん2", 3},  {"ふつう1", 4},
                                 {"ふつう2", 5},   {"むずかしい", 6}, {"文章問題", 7}};
constexpr LevelDef kUnit8_3[] = {{"かんたん1", 2},   {"かんたん2", 3},   {"ふつう1", 4}, {"ふつう2", 5},
                                 {"むずかしい1", 6}, {"むずかしい2", 7}, {"文章問題", 8}};
constexpr LevelDef kUnit8_4[] = {{"かんたん1", 2}, {"かんたん2", 3}, {"ふつう", 4}, {"文章問題", 5}};
constexpr LevelDef kUnit9_1[] = {{"表し方1", 2}, {"表し方2", 3}, {"表し方3", 4}, {"表し方4", 5}, {"表し方5", 6}};
constexpr LevelDef kUnit9_2[] = {{"しくみ1", 2}, {"しくみ2", 3}, {"しくみ3", 4}, {"しくみ4", 5}};
constexpr LevelDef kUnit9_3[] = {{"かんたん1", 2},   {"かんたん2", 3},   {"ふつう1", 4},     {"ふつう2", 5},
                                 {"むずかしい1", 6}, {"むずかしい2", 7}, {"むずかしい3", 8}, {"文章問題", 9}};
constexpr LevelDef kUnit9_4[] = {{"かんたん1", 2},   {"かんたん2", 3},   {"ふつう1", 4},     {"ふつう2", 5},
                                 {"むずかしい1", 6}, {"むずかしい2", 7}, {"むずかしい3", 8}, {"文章問題", 9}};
constexpr LevelDef kUnit10_1[] = {{"面積の表し方", 2}, {"面積1", 3}, {"面積2", 4}, {"面積3", 5}};
constexpr LevelDef kUnit11_1[] = {{"整理のしかた1", 2}, {"整理のしかた2", 3}};
constexpr LevelDef kUnit12_1[] = {{"かんたん1", 2},   {"かんたん2", 3},   {"ふつう1", 4},     {"ふつう2", 5},
                                  {"むずかしい1", 6}, {"むずかしい2", 7}, {"むずかしい3", 8}, {"文章問題", 9}};
// The longest unit: nine levels, with screen numbers running from 2 to 10.
constexpr LevelDef kUnit12_2[] = {{"かんたん1", 2},   {"かんたん2", 3},   {"ふつう1", 4},
                                  {"ふつう2", 5},     {"むずかしい1", 6}, {"むずかしい2", 7},
                                  {"むずかしい3", 8}, {"むずかしい4", 9}, {"文章問題", 10}};
constexpr LevelDef kUnit12_3[] = {{"小数の倍1", 2}, {"小数の倍2", 3}, {"小数の倍3", 4}};
constexpr LevelDef kUnit13_1[] = {{"表し方1", 2}, {"表し方2", 3}, {"表し方3", 4},
                                  {"表し方4", 5}, {"表し方5", 6}, {"表し方6", 7}};
constexpr LevelDef kUnit13_2[] = {{"分数の大きさ1", 2}, {"分数の大きさ2", 3}, {"分数の大きさ3", 4}};
constexpr LevelDef kUnit13_3[] = {
    {"かんたん", 2}, {"ふつう1", 3}, {"ふつう2", 4}, {"むすかしい1", 5}, {"むすかしい2", 6}};
constexpr LevelDef kUnit13_4[] = {
    {"かんたん", 2}, {"ふつう1", 3}, {"ふつう2", 4}, {"むすかしい1", 5}, {"むすかしい2", 6}};
constexpr LevelDef kUnit14_1[] = {{"変わり方調べ1", 2}, {"変わり方調べ2", 3}, {"変わり方調べ3", 4}};
constexpr LevelDef kUnit15_1[] = {
    {"直方体と立方体", 2}, {"特徴", 3}, {"展開図1", 4}, {"展開図2", 5}, {"<size=42>面や辺の垂直・平行</size>", 6},
    {"位置の表し方", 7}};

// Ties a chapter and unit number to its array. The span owns nothing, but the arrays have static
// storage, so it stays valid for the whole run. Its length comes from the array, so an added level
// needs no count changed here.
struct UnitLevels {
  int chapter, unit;
  std::span<const LevelDef> levels;
};

// Each chapter and unit pair may stand here only once, since the search stops at the first match
// and a second row would never be reached. The order of the rows does not affect the result.
constexpr UnitLevels kUnitLevels[] = {
    {1, 1, kUnit1_1},   {2, 1, kUnit2_1},   {3, 1, kUnit3_1},   {4, 1, kUnit4_1},   {4, 2, kUnit4_2},
    {4, 3, kUnit4_3},   {4, 4, kUnit4_4},   {5, 1, kUnit5_1},   {6, 1, kUnit6_1},   {7, 1, kUnit7_1},
    {7, 2, kUnit7_2},   {8, 1, kUnit8_1},   {8, 2, kUnit8_2},   {8, 3, kUnit8_3},   {8, 4, kUnit8_4},
    {9, 1, kUnit9_1},   {9, 2, kUnit9_2},   {9, 3, kUnit9_3},   {9, 4, kUnit9_4},   {10, 1, kUnit10_1},
    {11, 1, kUnit11_1}, {12, 1, kUnit12_1}, {12, 2, kUnit12_2}, {12, 3, kUnit12_3}, {13, 1, kUnit13_1},
    {13, 2, kUnit13_2}, {13, 3, kUnit13_3}, {13, 4, kUnit13_4}, {14, 1, kUnit14_1}, {15, 1, kUnit15_1},
};

}  // namespace

// Searches the rows one by one: (4, 2) passes the four rows before it and returns the six levels
// of kUnit4_2, while (4, 5) matches none.
std::span<const LevelDef> LevelTable(int chapter, int unit) {
  for (const UnitLevels& u : kUnitLevels)
    if (u.chapter == chapter && u.unit == unit) return u.levels;
  // An empty span lets a range-for run zero times, but a caller that indexes the result has to
  // check its size first.
  return {};
}

}  // namespace framework
