// The white pieces of worked columns.
#include "drills/common/white_covers.h"

#include <gtest/gtest.h>

namespace drills {
namespace {

TEST(WhiteCovers, CoverOnlyWhereThePieceStands) {
  // The tags colour a piece white and leave its characters in the string, so "68.0" keeps all
  // four. When the piece is not at the place asked for, the text comes back unchanged: "10.05"
  // holds both ".0" and "0.", but only in its middle.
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

}  // namespace
}  // namespace drills
