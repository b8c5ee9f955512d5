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

TEST(KeypadEntry, DecimalKeysAsSequences) {
  // "." the point, "<" backspace; the caps of chapter 12's entry (6) and of 12_2 L6's cells (2, 4).
  struct Sequence {
    EntryCap cap;
    const char* keys;
    const char* entry;
  };
  const Sequence cases[] = {
      {{6}, "12.3456", "6"},              // the point counts toward the six
      {{6}, "123456.789", "123456.789"},  // seven characters: no longer exactly six
      {{6}, ".5", "0.5"},                 // the point on empty
      {{6}, "3..", "3."},                 // a second point changes nothing
      {{6}, "3.5.", "3.5"},
      {{6}, ".<", "0"},                   // backspace on "0." leaves 0 ...
      {{6}, ".<7", "7"},                  // ... which the next digit replaces
      {{6}, "<", ""},
      {{2}, "123", "3"},                  // a third quotient digit starts over
      {{4}, "12345", "5"},                // a fifth remainder digit starts over
      {{4}, "1234.56", "1234.56"},        // the point as a fifth character, then appended
  };
  for (const Sequence& c : cases) {
    std::string entry;
    for (char k : std::string_view(c.keys))
      entry = k == '.' ? WithPoint(entry) : k == '<' ? WithoutLastCharacter(entry) : Typed(entry, std::string(1, k), c.cap);
    EXPECT_EQ(entry, c.entry) << c.keys << " at cap " << c.cap.characters;
  }
}

TEST(KeypadEntry, BackspaceRemovesOneWholeCharacter) {
  EXPECT_EQ(WithoutLastCharacter("123"), "12");
  EXPECT_EQ(WithoutLastCharacter(""), "");
  EXPECT_EQ(WithoutLastCharacter("5円"), "5");
}

}  // namespace
}  // namespace drills
