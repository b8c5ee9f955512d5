// The white pieces of worked columns and the placeholders of question sentences.
#include "drills/common/white_covers.h"

#include <gtest/gtest.h>

#include "drills/common/question_template.h"

namespace drills {
namespace {

TEST(WhiteCovers, CoverOnlyWhereThePieceStands) {
  const std::pair<std::string, const char*> cases[] = {
      {WhitePoint("10.2"), "10<color=#ffffff>.</color>2"},
      {WhitePoint("46"), "46"},
      {WhiteEnding("68.0", ".0"), "68<color=#ffffff>.0</color>"},
      {WhiteEnding("5.00", ".00"), "5<color=#ffffff>.00</color>"},
      {WhiteEnding("10.05", ".0"), "10.05"},  // not an ending
      {WhiteLeading("0.35", "0."), "<color=#ffffff>0.</color>35"},
      {WhiteLeading("0.08", "0.0"), "<color=#ffffff>0.0</color>8"},
      {WhiteLeading("10.05", "0."), "10.05"},  // leading means leading
      {WhitePoint("2.4") + White("0"), "2<color=#ffffff>.</color>4<color=#ffffff>0</color>"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(QuestionTemplate, FillsEveryPlaceholderAndKeepsTheRest) {
  EXPECT_EQ(FillTemplate("1Num1mの のテープを 2Num2m等分します。 １本分は何 m になりますか", {{kNum1, "1.1"}, {kNum2, "2"}}),
            "1.1mの のテープを 2m等分します。 １本分は何 m になりますか");
  EXPECT_EQ(FillTemplate("1Num1と1Num1", {{kNum1, "1Num1x"}}), "1Num1xと1Num1x") << "a value is not searched again";
}

}  // namespace
}  // namespace drills
