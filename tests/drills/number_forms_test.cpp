// The number forms of questions and worked solutions, and the reading of a cell that never throws.
#include "drills/common/number_forms.h"

#include <gtest/gtest.h>

namespace drills {
namespace {

TEST(NumberForms, SpacedFormPutsOneDigitPerColumn) {
  // The zeros are the edge cases: 0 must still give one digit, and 60 and 802 must keep their zero
  // in a column of its own.
  const std::pair<int, const char*> cases[] = {{0, "0"}, {7, "7"}, {74, "7 4"}, {60, "6 0"}, {802, "8 0 2"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Spaced(number), text);
  EXPECT_EQ(Coloured("#3D589A", "3"), "<color=#3D589A>3</color>");
  EXPECT_EQ(AnswerMark("17"), "<color=#ff0000>17</color>");
  // The break is a carriage return followed by a line feed, so a bare newline between numerator
  // and denominator would not match.
  EXPECT_EQ(StackedFraction(12, 4), "12\r\n4");
}

TEST(NumberForms, ReadsOnlyWholeNumbers) {
  // A leading zero is accepted, so "07" reads as 7, while empty text, markup, an inner space or a
  // letter gives nullopt. 9999999999999 is all digits but does not fit a 32-bit int.
  const std::pair<const char*, std::optional<int>> cases[] = {{"7", 7},
                                                              {"07", 7},
                                                              {"", std::nullopt},
                                                              {"<color=#ff0000>2</color>", std::nullopt},
                                                              {"2 4", std::nullopt},
                                                              {"9999999999999", std::nullopt},
                                                              {"x", std::nullopt}};
  for (const auto& [text, number] : cases) EXPECT_EQ(ParseNumber(text), number) << '"' << text << '"';
}

}  // namespace
}  // namespace drills
