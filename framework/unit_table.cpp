/*
 * Holds the units as a compile-time table and hands out views of it, either the whole table or one
 * row found by its chapter and unit. The last column packs level numbers into bits: CleanUp({5,
 * 6}) sets bits 4 and 5, giving 48, and CleansUp(5) then tests 48 >> 4 = 3, whose lowest bit is
 * set. An empty list gives 0, so no level of that unit is cleaned up.
 */
#include "framework/unit_table.h"

namespace framework {
namespace {

constexpr LeaveTo kChapterMenu = LeaveTo::ChapterMenu;
constexpr LeaveTo kUnitMenu = LeaveTo::UnitMenu;

// Titles are shown exactly as written: "2けたでわる わり算" holds an ordinary space.
constexpr UnitDef kUnits[] = {
    {1, 1, "大きな数", 66, "大きな数", 66, kChapterMenu, CleanUp({1, 2})},
    {2, 1, "折れ線グラフと表", 60, "折れ線グラフと表", 60, kChapterMenu, CleanUp({1, 2, 3})},
    {3, 1, "角", 66, "角", 66, kChapterMenu, CleanUp({1, 2, 3, 4})},
    {4, 1, "何十、何百のわり算", 60, "1けたでわるわり算", 60, kUnitMenu, CleanUp({1, 2, 3})},
    {4, 2, "わり算の筆算1", 60, "1けたでわるわり算", 60, kUnitMenu, CleanUp({5, 6})},
    {4, 3, "わり算の筆算2", 60, "1けたでわるわり算", 60, kUnitMenu, CleanUp({4, 5, 6})},
    {4, 4, "倍の計算", 66, "1けたでわるわり算", 60, kUnitMenu, CleanUp({1, 2})},
    {5, 1, "垂直・平行と四角形", 58, "垂直・平行と四角形", 58, kChapterMenu, CleanUp({1, 2, 3, 4})},
    {6, 1, "がい数", 66, "がい数", 66, kChapterMenu, CleanUp({1, 2, 3, 4, 5, 6, 7, 8})},
    {7, 1, "計算のじゅんじょ", 66, "式と計算", 66, kUnitMenu, CleanUp({1, 2})},
    {7, 2, "計算のきまり", 66, "式と計算", 66, kUnitMenu, CleanUp({})},
    {8, 1, "何十でわる計算", 60, "2けたでわる わり算", 58, kUnitMenu, CleanUp({3})},
    {8, 2, "2けた÷2けたの筆算", 56, "2けたでわる わり算", 58, kUnitMenu, CleanUp({1, 2, 3, 4, 5, 6})},
    {8, 3, "3けた÷2けたの筆算", 56, "2けたでわる わり算", 58, kUnitMenu, CleanUp({1, 2, 3, 4, 5, 6, 7})},
    {8, 4, "わり算のきまり", 66, "2けたでわる わり算", 58, kUnitMenu, CleanUp({1, 2, 3, 4})},
    {9, 1, "小数の表し方", 66, "小数", 66, kUnitMenu, CleanUp({1, 2, 4})},
    {9, 2, "小数のしくみ", 66, "小数", 66, kUnitMenu, CleanUp({1, 2, 3, 4})},
    {9, 3, "小数のたし算", 66, "小数", 66, kUnitMenu, CleanUp({1, 2, 3, 4, 5, 6, 7, 8})},
    {9, 4, "小数のひき算", 66, "小数", 66, kUnitMenu, CleanUp({1, 2, 3, 4, 5, 6, 7, 8})},
    {10, 1, "面積", 66, "面積", 66, kChapterMenu, CleanUp({1, 2, 3, 4})},
    {11, 1, "整理のしかた", 66, "整理のしかた", 66, kChapterMenu, CleanUp({1, 2})},
    {12, 1, "小数のかけ算", 66, "小数のかけ算とわり算", 58, kUnitMenu, CleanUp({})},
    {12, 2, "小数のわり算", 66, "小数のかけ算とわり算", 58, kUnitMenu, CleanUp({8, 9})},
    {12, 3, "小数の倍", 66, "小数のかけ算とわり算", 58, kUnitMenu, CleanUp({1, 2, 3})},
    {13, 1, "分数の表し方", 66, "分数", 66, kUnitMenu, CleanUp({4})},
    {13, 2, "分数の大きさ", 66, "分数", 66, kUnitMenu, CleanUp({1, 3})},
    {13, 3, "分数のたし算", 66, "分数", 66, kUnitMenu, CleanUp({})},
    {13, 4, "分数のひき算", 66, "分数", 66, kUnitMenu, CleanUp({})},
    {14, 1, "変わり方", 66, "変わり方", 66, kChapterMenu, CleanUp({1})},
    {15, 1, "立体", 66, "立体", 66, kChapterMenu, CleanUp({1, 2, 3, 4, 5})},
};

}  // namespace

// The rows have static storage, so references and pointers to them stay valid for the whole run;
// the scene closures depend on this.
std::span<const UnitDef> Units() { return kUnits; }

const UnitDef* FindUnit(int chapter, int unit) {
  // A plain scan is enough for 30 rows. The pointer returned leads into the table itself, so the
  // caller must not free it.
  for (const UnitDef& u : kUnits)
    if (u.chapter == chapter && u.unit == unit) return &u;
  return nullptr;
}

}  // namespace framework
