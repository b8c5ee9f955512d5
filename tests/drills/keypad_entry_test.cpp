// The keypad entry rule: where a key replaces the entry and where it extends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/common/keypad_entry.h"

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
      {{0}, {"4", "7"}, "7"},                     // a one-digit cell
      {{2, true}, {"1", "2", "3"}, "3"},          // at the cap or more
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

TEST(KeypadEntry, BackspaceRemovesOneWholeCharacter) {
  EXPECT_EQ(WithoutLastCharacter("123"), "12");
  EXPECT_EQ(WithoutLastCharacter(""), "");
  EXPECT_EQ(WithoutLastCharacter("5円"), "5");
}

}  // namespace
}  // namespace drills
