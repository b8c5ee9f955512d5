// The editing keys of the number and expression levels (units 1_1, 7_1 and 7_2) as one table over
// their key names; their limits are in the table of every keypad level.
#include <gtest/gtest.h>

#include "tests/drills/drill_level_fixture.h"

namespace {

struct EntryCase {
  int chapter, unit, level;
  std::vector<int> draws;  // a valid first question
  // The key names are part of the case because unit 1_1 spells them with an underscore and the
  // other units do not.
  const char* backSpace;
  const char* eraser;
};

TEST(NumbersEntry, TheEraserAndBackspaceEditAndAnEmptyEntryIsNotCounted) {
  const EntryCase cases[] = {
      {1, 1, 4, {347, 256}, "BackSpace_Button", "Eraser_button"},
      {7, 1, 1, {8, 15, 12, 1}, "BackSpaceButton", "EraserButton"},
      {7, 1, 2, {15, 3, 5, 2}, "BackSpaceButton", "EraserButton"},
      {7, 1, 3, {5, 20, 8, 3}, "BackSpaceButton", "EraserButton"},
      {7, 1, 4, {0, 4, 0}, "BackSpaceButton", "EraserButton"},
      {7, 1, 5, {5, 0}, "BackSpaceButton", "EraserButton"},
      {7, 2, 1, {0, 2, 4, 5, 1}, "BackSpaceButton", "EraserButton"},
      {7, 2, 2, {2, 5, 5, 5}, "BackSpaceButton", "EraserButton"},
      {7, 2, 3, {3, 5, 8}, "BackSpaceButton", "EraserButton"},
      {7, 2, 4, {1, 3, 6}, "BackSpaceButton", "EraserButton"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.chapter << "_" << c.unit << " level " << c.level);
    tests::DrillLevel level(c.chapter, c.unit, c.level, c.draws);
    level.Type("9");
    level.Tap(c.eraser);
    EXPECT_EQ(level.TextAt({2, 0, 0}), "");
    level.Type("07");
    EXPECT_EQ(level.TextAt({2, 0, 0}), "7");
    level.Tap(c.backSpace);
    level.Tap(c.backSpace);
    EXPECT_EQ(level.TextAt({2, 0, 0}), "");
    level.p.h.Sounds().Clear();
    level.Tap("KakuninnButton");
    EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/wrong1"), 1);
    EXPECT_EQ(level.Mode().m_nFalseCount, 0) << "an empty entry is not counted";
  }
}

}  // namespace
