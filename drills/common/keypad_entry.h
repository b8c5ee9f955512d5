#pragma once
// The keypad entry of the levels that take a whole number in one text: the rule by which a key
// replaces or extends the entry.
//
//   drills::Typed("0", "5", {3});     // "5": a lone 0 gives way
//   drills::Typed("51", "2", {3});    // "512"
//   drills::Typed("512", "7", {3});   // "7": a key on a full entry starts it over
//
// Rules: a key replaces the text when the text is empty, is exactly "0", or holds the cap of
// characters (exactly the cap; or the cap or more, where a level says so); otherwise it is appended.
// A cap of 0 makes every key replace (a one-digit cell). Tags of a coloured answer count as
// characters. Backspace removes the last character (a whole UTF-8 sequence) and leaves an empty
// text empty; the eraser empties the text.
#include <string>
#include <string_view>

namespace drills {

struct EntryCap {
  int characters;       // 0: every key replaces
  bool orMore = false;  // the cap holds at `characters` or more, not exactly at it
};

bool KeyReplaces(std::string_view text, EntryCap cap);
// The text after typing `key`.
std::string Typed(std::string_view text, std::string_view key, EntryCap cap);
std::string WithoutLastCharacter(std::string_view text);

}  // namespace drills
