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
// text empty; the eraser empties the text. The point key appends "." to a text that holds none and
// turns an empty text into "0."; it is not held to the cap, so a full entry takes it as one more
// character (and the next key then starts the entry over).
#include <string>
#include <string_view>

namespace drills {

// How an entry is judged against its answer: read as whole numbers, as exact decimals (3.720 is
// 3.72, "3." is 3), or as the very text (0.350 is not 0.35). A red hint text is no number and no
// answer, so it is always wrong.
enum class AnswerCheck { WholeNumber, Value, Text };

struct EntryCap {
  int characters;       // 0: every key replaces
  bool orMore = false;  // the cap holds at `characters` or more, not exactly at it
};

bool KeyReplaces(std::string_view text, EntryCap cap);
// The text after typing `key`.
std::string Typed(std::string_view text, std::string_view key, EntryCap cap);
std::string WithoutLastCharacter(std::string_view text);
std::string WithPoint(std::string_view text);
bool EntryMatches(AnswerCheck check, std::string_view typed, std::string_view answer);

}  // namespace drills
