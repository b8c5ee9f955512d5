// The keypad rule of every level answered on a keypad, cell by cell: a digit replaces the cell's
// text when it is empty, a lone 0 or at the level's limit, and is appended otherwise, so a key
// past the limit starts the entry over. Where the keypad has a point key, the point passes the
// limit; the next digit then starts over where the limit holds at that many characters or more
// (chapter 9), and is appended where it holds at exactly that many (chapter 12). One test per
// unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/common/keypad_mode.h"
#include "tests/support/practice_harness.h"

namespace {

enum PointKey { kNoPoint, kDigitAfterPointStartsOver, kDigitAfterPointAppends };

struct LevelLimits {
  int level;
  std::vector<int> limits;    // by cell
  PointKey point = kNoPoint;  // on the last cell
};

struct UnitLimits {
  int chapter, unit;
  std::vector<LevelLimits> levels;
};

void PrintTo(const UnitLimits& u, std::ostream* out) { *out << "unit " << u.chapter << "_" << u.unit; }

std::vector<LevelLimits> Levels(std::initializer_list<int> levels, std::vector<int> limits, PointKey point = kNoPoint) {
  std::vector<LevelLimits> out;
  for (int level : levels) out.push_back({level, limits, point});
  return out;
}

std::vector<LevelLimits> Join(std::initializer_list<std::vector<LevelLimits>> parts) {
  std::vector<LevelLimits> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

constexpr PointKey kRestarts = kDigitAfterPointStartsOver;
constexpr PointKey kAppends = kDigitAfterPointAppends;

const UnitLimits kUnits[] = {
    {1, 1, Levels({4, 5, 6}, {8})},
    {2, 1, {{1, {2}}}},
    {3, 1, {{1, {2}}, {2, {3}}, {4, {3}}, {5, {3}}}},
    {4, 1, {{1, {2}}, {2, {3}}, {3, {3}}}},
    {4, 4, Levels({3, 4}, {6})},
    {5, 1, Levels({2, 4}, {5})},
    {6, 1, Join({{{2, {6}}, {3, {8}}, {4, {4, 4}}}, Levels({5, 6, 7, 8}, {8})})},
    {7, 1, Levels({1, 2, 3, 4, 5}, {5})},
    {7, 2, Join({Levels({1, 2, 3}, {2}), {{4, {5}}}})},
    {8, 1, {{1, {5}}, {2, {2, 2}}, {3, {2, 2}}}},
    {8, 4, Levels({1, 2, 3, 4}, {5})},
    {9, 1, {{1, {9}, kRestarts}, {2, {9}}, {3, {8}, kRestarts}, {4, {9}, kRestarts}, {5, {9}, kRestarts}}},
    {9, 2, {{1, {9}, kRestarts}, {2, {9}}, {4, {9}, kRestarts}}},
    {9, 3, Levels({1, 2, 3, 4, 5, 6, 7, 8}, {9}, kRestarts)},
    {9, 4, Levels({1, 2, 3, 4, 5, 6, 7, 8}, {9}, kRestarts)},
    {10, 1, Levels({1, 2, 3}, {4})},
    {11, 1, {{1, std::vector<int>(12, 2)}, {2, std::vector<int>(9, 2)}}},
    {12, 1, Levels({1, 2, 3, 4, 5, 6, 7, 8}, {6}, kAppends)},
    {12, 2, Join({Levels({1, 2, 3, 4, 5}, {6}, kAppends), {{6, {2, 4}, kAppends}}, Levels({7, 8, 9}, {6}, kAppends)})},
    {12, 3, Levels({1, 2, 3}, {6}, kAppends)},
    {13, 2, {{3, {2}}}},
    {14, 1, {{1, {1}}, {2, {2}}, {3, {2}}}},
    {15, 1, Levels({2, 4}, {2})},
};

class KeypadLimits : public testing::TestWithParam<UnitLimits> {};

TEST_P(KeypadLimits, AKeyPastTheLimitStartsTheEntryOver) {
  const UnitLimits& unit = GetParam();
  for (const LevelLimits& row : unit.levels) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    tests::PracticeHarness p;
    p.OpenLevel(unit.chapter, unit.unit, row.level);
    auto* mode = dynamic_cast<drills::KeypadMode*>(p.Panel(row.level)->GetComponent<drills::DrillMode>());
    ASSERT_NE(mode, nullptr);
    const auto type = [&](int cell, const std::string& keys) {
      for (char key : keys) {
        mode->SetSelectNumber(cell);
        if (key == '.')
          mode->PointClicked();
        else
          mode->SetAnswerText(std::string(1, key));
      }
      return mode->CellText(cell);
    };
    for (int cell = 0; cell < static_cast<int>(row.limits.size()); ++cell) {
      SCOPED_TRACE("cell " + std::to_string(cell));
      const std::string full = std::string("123456789").substr(0, static_cast<std::size_t>(row.limits[cell]));
      mode->SetAnswerData(true);
      EXPECT_EQ(type(cell, "07"), "7") << "a lone 0 gives way";
      mode->SetAnswerData(true);
      EXPECT_EQ(type(cell, full), full);
      EXPECT_EQ(type(cell, "9"), "9") << "a key past the limit starts over";
      if (row.point == kNoPoint || cell + 1 < static_cast<int>(row.limits.size())) continue;
      mode->SetAnswerData(true);
      EXPECT_EQ(type(cell, full + ".5"), row.point == kDigitAfterPointStartsOver ? "5" : full + ".5");
    }
    mode->SetAnswerData(false);  // the answer in every cell the level has
    EXPECT_EQ(mode->CellText(static_cast<int>(row.limits.size())), "") << "a cell the row leaves out";
  }
}

INSTANTIATE_TEST_SUITE_P(KeypadLevels, KeypadLimits, testing::ValuesIn(kUnits),
                         [](const testing::TestParamInfo<UnitLimits>& info) {
                           return "Unit" + std::to_string(info.param.chapter) + "_" + std::to_string(info.param.unit);
                         });

}  // namespace
