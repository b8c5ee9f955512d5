// Every level's fifth star, earned by a right answer through the level's own check button: the
// level's title shows, the congratulation dialog opens with the level's message, and the level
// (and on level 1 the unit) is stored complete, with no other key written. One test per unit, so
// the 153 levels spread over the test runners.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "drills/common/drill_mode.h"
#include "shell/managers/congratulation_dialog_manager.h"
#include "tests/support/entered_answers.h"
#include "tests/support/practice_harness.h"

namespace {

constexpr const char* kNext = "次の練習ができるようになりました。";
// The message of each unit's last level except 9_2's, whose row spells its own wording; texts are
// compared whole, so one differing character fails.
constexpr const char* kAll = "すべてクリアしました。";

// What one level must show. A row carries no level number: its place in the unit's list is the
// number, so rows may not be reordered.
struct LevelRow {
  const char* title;
  const char* message;
  // Rows that leave this out use the default; the others must give the object's name exactly as
  // the scene spells it.
  const char* check = "KakuninnButton";  // the button whose press judges the answer
};

// Chapter and unit also form the prefix of the setting keys, so {4, 2} stands for keys that start
// with "Menu4_2".
struct UnitRows {
  int chapter, unit;
  std::vector<LevelRow> levels;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of UnitRows;
// without it a failing parameter is printed as raw bytes.
void PrintTo(const UnitRows& rows, std::ostream* out) { *out << "unit " << rows.chapter << "_" << rows.unit; }

// clang-format off
const UnitRows kUnits[] = {
    {1, 1,
     {{"<size=42>大きい数のしくみ1</size>", kNext},
      {"<size=42>大きい数のしくみ2</size>", kNext},
      {"整数のしくみ", kNext},
      {"かけ算1", kNext},
      {"かけ算2", kNext},
      {"かけ算3", kAll}}},
    {2, 1,
     {{"折れ線グラフ1", kNext}, {"折れ線グラフ2", kNext, "NomalNextButton"},
      {"折れ線グラフ3", kAll, "DifficultNextButton"}}},
    {3, 1,
     {{"はかり方1", kNext},
      {"はかり方2", kNext},
      {"かき方", kNext, "DifficultNextButton"},
      {"角の大きさ1", kNext},
      {"角の大きさ2", kAll}}},
    {4, 1, {{"何十になるわり算", kNext}, {"何百になるわり算", kNext}, {"文章問題", kAll}}},
    {4, 2,
     {{"わり算1", kNext}, {"わり算2", kNext}, {"わり算3", kNext}, {"わり算4", kNext}, {"文章問題1", kNext},
      {"文章問題2", kAll}}},
    {4, 3,
     {{"わり算1", kNext}, {"わり算2", kNext}, {"わり算3", kNext}, {"文章問題1", kNext}, {"文章問題2", kNext},
      {"文章問題3", kAll}}},
    {4, 4, {{"倍の計算1", kNext}, {"倍の計算2", kNext}, {"暗算1", kNext}, {"暗算2", kAll}}},
    {5, 1,
     {{"直線の交わり方", kNext, "EasyNextButton"},
      {"直線のならび方", kNext},
      {"<size=40>いろいろな四角形1</size>", kNext, "DifficultNextButton"},
      {"<size=40>いろいろな四角形2</size>", kAll}}},
    {6, 1,
     {{"表し方", kNext, "EasyNextButton"},
      {"四捨五入1", kNext},
      {"四捨五入2", kNext},
      {"四捨五入のはんい", kNext},
      {"切り上げ", kNext},
      {"切り捨て", kNext},
      {"がい数の計算1", kNext},
      {"がい数の計算2", kAll}}},
    {7, 1,
     {{"計算のきまり1", kNext}, {"計算のきまり2", kNext}, {"計算のきまり3", kNext}, {"計算のきまり4", kNext},
      {"計算のきまり5", kAll}}},
    {7, 2, {{"計算のきまり1", kNext}, {"計算のきまり2", kNext}, {"計算のきまり3", kNext}, {"計算のきまり4", kAll}}},
    {8, 1, {{"かんたん", kNext}, {"ふつう", kNext}, {"文章問題", kAll}}},
    {8, 2,
     {{"かんたん1", kNext}, {"かんたん2", kNext}, {"ふつう1", kNext}, {"ふつう2", kNext}, {"むずかしい", kNext},
      {"文章問題", kAll}}},
    {8, 3,
     {{"かんたん1", kNext}, {"かんたん2", kNext}, {"ふつう1", kNext}, {"ふつう2", kNext}, {"むずかしい1", kNext},
      {"むずかしい2", kNext}, {"文章問題", kAll}}},
    {8, 4, {{"かんたん1", kNext}, {"かんたん2", kNext}, {"ふつう", kNext}, {"文章問題", kAll}}},
    {9, 1, {{"表し方1", kNext}, {"表し方2", kNext}, {"表し方3", kNext}, {"表し方4", kNext}, {"表し方5", kAll}}},
    {9, 2,
     {{"しくみ1", kNext}, {"しくみ2", kNext}, {"しくみ3", kNext, "KakuninButton"},
      {"しくみ4", "すべてクリアーしました。"}}},
    {9, 3,
     {{"かんたん1", kNext}, {"かんたん2", kNext}, {"ふつう1", kNext}, {"ふつう2", kNext}, {"むずかしい1", kNext},
      {"むずかしい2", kNext}, {"むずかしい3", kNext}, {"文章問題", kAll}}},
    {9, 4,
     {{"かんたん1", kNext}, {"かんたん2", kNext}, {"ふつう1", kNext}, {"ふつう2", kNext}, {"むずかしい1", kNext},
      {"むずかしい2", kNext}, {"むずかしい3", kNext}, {"文章問題", kAll}}},
    {10, 1,
     {{"面積の表し方", kNext}, {"面積1", kNext}, {"面積2", kNext}, {"面積3", kAll, "Difficult1NextButton"}}},
    {11, 1, {{"整理のしかた1", kNext}, {"整理のしかた2", kAll}}},
    {12, 1,
     {{"かんたん1", kNext}, {"かんたん2", kNext}, {"ふつう1", kNext}, {"ふつう2", kNext}, {"むずかしい1", kNext},
      {"むずかしい2", kNext}, {"むずかしい3", kNext}, {"文章問題", kAll}}},
    {12, 2,
     {{"かんたん1", kNext}, {"かんたん2", kNext}, {"ふつう1", kNext}, {"ふつう2", kNext}, {"むずかしい1", kNext},
      {"むずかしい2", kNext}, {"むずかしい3", kNext}, {"むずかしい4", kNext}, {"文章問題", kAll}}},
    {12, 3, {{"小数の倍1", kNext}, {"小数の倍2", kNext}, {"小数の倍3", kAll}}},
    {13, 1,
     {{"表し方1", kNext}, {"表し方2", kNext}, {"表し方3", kNext, "DifficultNextButton"}, {"表し方4", kNext},
      {"表し方5", kNext}, {"表し方6", kAll}}},
    {13, 2,
     {{"分数の大きさ1", kNext, "EasyNextButton"}, {"分数の大きさ2", kNext, "NomalNextButton"},
      {"分数の大きさ3", kAll}}},
    {13, 3,
     {{"かんたん", kNext}, {"ふつう1", kNext}, {"ふつう2", kNext}, {"むすかしい1", kNext},
      {"むすかしい2", kAll}}},
    {13, 4,
     {{"かんたん", kNext}, {"ふつう1", kNext}, {"ふつう2", kNext}, {"むすかしい1", kNext},
      {"むすかしい2", kAll}}},
    {14, 1, {{"変わり方調べ1", kNext}, {"変わり方調べ2", kNext}, {"変わり方調べ3", kAll}}},
    {15, 1,
     {{"直方体と立方体", kNext, "EasyNextButton"},
      {"特徴", kNext},
      {"展開図1", kNext, "DifficultNextButton"},
      {"展開図2", kNext},
      {"<size=42>面や辺の垂直・平行</size>", kNext, "Difficult2NextButton"},
      {"位置の表し方", kAll}}},
};
// clang-format on

std::map<std::string, int> IntSettings(engine::Harness& h) {
  // Snapshot of the int settings only; values of another type are skipped. Comparing two snapshots
  // covers keys the test never names.
  std::map<std::string, int> out;
  for (const auto& [key, value] : h.Settings().Values())
    if (const int* i = std::get_if<int>(&value)) out[key] = *i;
  return out;
}

class LevelCompletion : public testing::TestWithParam<UnitRows> {};

// Plays each level of one unit in turn, with four stars already stored, so that a single right
// answer is the one that completes it. A failed ASSERT ends the whole unit, while a failed EXPECT
// lets the later levels run.
TEST_P(LevelCompletion, ARightAnswerOnTheFifthStarShowsTheLevelsMessageAndStoresItComplete) {
  const UnitRows& unit = GetParam();
  const std::string prefix = "Menu" + std::to_string(unit.chapter) + "_" + std::to_string(unit.unit);
  // Levels count from 1, as in the setting keys, and the rows from 0.
  for (int level = 1; level <= static_cast<int>(unit.levels.size()); ++level) {
    const LevelRow& row = unit.levels[level - 1];
    SCOPED_TRACE("level " + std::to_string(level));
    const std::string key = prefix + "_" + std::to_string(level);
    tests::PracticeHarness p;
    // Stored before the level opens, so that the answer below moves the count from 4 to 5.
    p.h.Settings().SetInt(key + "_Unlock_Count", 4);
    p.OpenLevel(unit.chapter, unit.unit, level);
    EXPECT_EQ(p.TextNamed("ModeNameText"), row.title);
    // Taken after opening, so that anything the opening itself writes belongs to the baseline and
    // only what the answer changes is judged.
    std::map<std::string, int> expected = IntSettings(p.h);

    engine::SceneObject* panel = p.Panel(level);
    ASSERT_NE(panel, nullptr);
    tests::EnterTheAnswer(*panel->GetComponent<drills::DrillMode>());
    engine::SceneObject* check = nullptr;
    // Searches this level's panel alone, because the same button name serves many levels; the
    // first match of the walk is kept.
    panel->Walk([&](engine::SceneObject& o) {
      if (!check && o.Name() == row.check) check = &o;
    });
    ASSERT_NE(check, nullptr) << row.check;
    // Tapping by full path reaches the button found above even if another panel has one of the
    // same name.
    ASSERT_TRUE(p.h.Tap(check->Path())) << p.h.Error();
    p.h.Wait(1.3);  // the press, and in 3_1 level 3 the line growing for 1 s before it is judged

    ASSERT_TRUE(CCongratulationDialogManager::Instance()->m_bDialogShow);
    EXPECT_EQ(p.h.TextOf("TopBarCanvase/CongratulationDialog/Panel/Message"), row.message);
    // For level 2 of unit 4_2 this expects Menu4_2_2_Unlock_Count = 5 and Menu4_2_2_Unlock = 1.
    // Level 1 also expects Menu4_2_Unlock = 1, the unit's key, which has no level number.
    expected[key + "_Unlock_Count"] = 5;
    expected[key + "_Unlock"] = 1;
    if (level == 1) expected[prefix + "_Unlock"] = 1;
    // Comparing whole maps makes a missing key, an extra key and a wrong value all fail.
    EXPECT_EQ(IntSettings(p.h), expected);
  }
}

// Makes one test per row of the table, so a new unit needs only a new row.
INSTANTIATE_TEST_SUITE_P(AllUnits, LevelCompletion, testing::ValuesIn(kUnits),
                         [](const testing::TestParamInfo<UnitRows>& info) {
                           // gtest takes only letters, digits and underscores here, and names must
                           // be unique. The underscore keeps units apart: without it 1_11 and 11_1
                           // would both read "Unit111".
                           return "Unit" + std::to_string(info.param.chapter) + "_" + std::to_string(info.param.unit);
                         });

}  // namespace
