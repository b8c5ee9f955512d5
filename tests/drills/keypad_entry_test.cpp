// The keypad entry rule: where a key replaces the entry and where it extends it.
#include "drills/common/keypad_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drills {
namespace {

struct Case {
  EntryCap cap;
  std::vector<std::string> keys;
  std::string entry;
};

TEST(KeypadEntry, KeysReplaceWhenEmptyAtZeroOrAtTheCap) {
  const Case cases[] = {
      {{2}, {"1", "2", "3"}, "3"},
      {{3}, {"1", "0", "0", "2"}, "2"},
      {{6}, {"1", "2", "3", "4", "5", "6", "7"}, "7"},
      {{6}, {"0", "5"}, "5"},
      {{6}, {"5", "0"}, "50"},
      {{5}, {"1", "2", "3", "4", "5", "6"}, "6"},
      {{0}, {"4", "7"}, "7"},             // a one-digit cell
      {{2, true}, {"1", "2", "3"}, "3"},  // at the cap or more
  };
  for (const Case& c : cases) {
    std::string entry;
    for (const std::string& key : c.keys) entry = Typed(entry, key, c.cap);
    EXPECT_EQ(entry, c.entry) << "cap " << c.cap.characters << ", " << c.keys.size() << " keys";
  }
}

TEST(KeypadEntry, TheExactCapPassesALongerEntryOnAndTheOpenCapDoesNot) {
  // A red answer under the hint is longer than any cap: an exact cap appends behind it.
  const std::string red = "<color=#ff0000>34</color>";
  EXPECT_EQ(Typed(red, "5", {6}), red + "5");
  EXPECT_EQ(Typed("1234567", "5", {6, true}), "5");
}

// The decimal keypads: chapter 9's cap tested as "or more" (9, or 8), chapter 12's exactly (6, and
// 2 and 4 in 12_2 L6's cells), a point that is not held to either, and backspace. "." is the point
// key and "<" backspace.
TEST(KeypadEntry, DecimalKeypads) {
  const Case cases[] = {
      {{9, true}, {"0", "5"}, "5"},
      {{9, true}, {"0", ".", "5"}, "0.5"},
      {{9, true}, {"."}, "0."},
      {{9, true}, {"3", ".", ".", "5", "."}, "3.5"},
      {{9, true}, {".", "<", "7"}, "7"},  // "0." less its point is a lone 0
      {{9, true}, {"<", "<"}, ""},
      {{9, true}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "4"}, "4"},
      {{9, true}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "."}, "123456789."},
      {{9, true}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "4"}, "4"},
      {{9, true}, {"1", "2", "3", "4", "5", "6", "7", "8", ".", "4"}, "4"},
      {{9, true}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "<", "4"}, "123456784"},
      {{8, true}, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "9"},
      {{8, true}, {"1", "2", "3", "4", "5", "6", "7", "9"}, "12345679"},
      {{6}, {"1", "2", ".", "3", "4", "5", "6"}, "6"},
      {{6}, {"1", "2", "3", "4", "5", "6", ".", "7", "8"}, "123456.78"},  // no longer exactly 6
      {{2}, {"1", "2", "3"}, "3"},
      {{4}, {"1", "2", "3", "4", "5"}, "5"},
      {{4}, {"1", "2", "3", "4", ".", "5", "6"}, "1234.56"},
  };
  for (const Case& c : cases) {
    std::string entry, keys;
    for (const std::string& key : c.keys) {
      entry = key == "." ? WithPoint(entry) : key == "<" ? WithoutLastCharacter(entry) : Typed(entry, key, c.cap);
      keys += key;
    }
    EXPECT_EQ(entry, c.entry) << "cap " << c.cap.characters << ", keys " << keys;
  }
}

TEST(KeypadEntry, ChecksJudgeByTextWholeNumberOrValue) {
  struct Check {
    AnswerCheck check;
    const char* typed;
    const char* answer;
    bool right;
  };
  const std::string red = "<color=#ff0000>0.35</color>";
  const Check cases[] = {
      {AnswerCheck::Text, "0.35", "0.35", true},
      {AnswerCheck::Text, "0.350", "0.35", false},
      {AnswerCheck::Text, "1.0", "1", false},
      {AnswerCheck::Text, red.c_str(), "0.35", false},
      {AnswerCheck::WholeNumber, "15", "15", true},
      {AnswerCheck::WholeNumber, "15.", "15", false},
      {AnswerCheck::WholeNumber, "<color=#ff0000>15</color>", "15", false},
      {AnswerCheck::Value, "0.09990", "0.0999", true},
      {AnswerCheck::Value, "3.720", "3.72", true},
      {AnswerCheck::Value, "3.", "3", true},
      {AnswerCheck::Value, "36.1", "36.10", true},
      {AnswerCheck::Value, "3.7", "3.72", false},
      {AnswerCheck::Value, red.c_str(), "0.35", false},
  };
  for (const Check& c : cases)
    EXPECT_EQ(EntryMatches(c.check, c.typed, c.answer), c.right) << c.typed << " for " << c.answer;
}

TEST(KeypadEntry, BackspaceRemovesOneWholeCharacter) {
  EXPECT_EQ(WithoutLastCharacter("123"), "12");
  EXPECT_EQ(WithoutLastCharacter(""), "");
  EXPECT_EQ(WithoutLastCharacter("5円"), "5");
}

}  // namespace
}  // namespace drills
