// The keypad entry rules as sequences of keys: digits, "." for the point, "<" for backspace.
#include "drills/common/keypad_entry.h"

#include <gtest/gtest.h>

namespace drills {
namespace {

std::string Typed(std::string_view keys, KeypadLimit limit, std::string entry = "") {
  for (char k : keys) {
    if (k == '.')
      entry = WithPoint(entry);
    else if (k == '<')
      entry = WithoutLast(entry);
    else
      entry = WithDigit(entry, std::string(1, k), limit);
  }
  return entry;
}

TEST(KeypadEntry, KeySequences) {
  constexpr KeypadLimit kSixExactly{6, LimitTest::Exactly}, kSixOrMore{6, LimitTest::AtLeast};
  constexpr KeypadLimit kTwoExactly{2, LimitTest::Exactly}, kFourExactly{4, LimitTest::Exactly};
  struct Case {
    const char* keys;
    KeypadLimit limit;
    const char* entry;
  };
  const Case cases[] = {
      {"1234567", kSixExactly, "7"},              // a full entry starts over
      {"12.3456", kSixExactly, "6"},              // the point counts toward the six
      {"123456.789", kSixExactly, "123456.789"},  // seven characters: no longer exactly six
      {"123456.7", kSixOrMore, "7"},              // "six or more" starts over after the point
      {"05", kSixExactly, "5"},                   // no redundant leading zero
      {"0.5", kSixExactly, "0.5"},
      {".5", kSixExactly, "0.5"},                 // the point on empty
      {"3..", kSixExactly, "3."},                 // a second point changes nothing
      {"3.5.", kSixExactly, "3.5"},
      {".<", kSixExactly, "0"},                   // backspace on "0." leaves 0 ...
      {".<7", kSixExactly, "7"},                  // ... which the next digit replaces
      {"<", kSixExactly, ""},                     // backspace on empty
      {"123", kTwoExactly, "3"},                  // a third quotient digit starts over
      {"12345", kFourExactly, "5"},               // a fifth remainder digit starts over
      {"1234.56", kFourExactly, "1234.56"},       // the point as a fifth character, then appended
  };
  for (const Case& c : cases) EXPECT_EQ(Typed(c.keys, c.limit), c.entry) << c.keys;
}

TEST(KeypadEntry, DigitsTypedBehindARedAnswerCountItsTags) {
  const std::string red = "<color=#ff0000>46.0</color>";
  EXPECT_EQ(Typed("7", {6, LimitTest::Exactly}, red), red + "7");
  EXPECT_EQ(Typed("7", {6, LimitTest::AtLeast}, red), "7");
}

}  // namespace
}  // namespace drills
