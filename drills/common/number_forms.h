#pragma once
// The text forms of numbers in questions and worked solutions.
//
//   drills::Spaced(74);                          // "7 4": one digit per column of the figure
//   drills::Coloured("#3D589A", "3");            // "<color=#3D589A>3</color>"
//   drills::ParseNumber("<color=#ff0000>2</color>");   // nothing: not a number
//   drills::StackedFraction(3, 5);               // "3\r\n5": numerator over denominator in one text
//   drills::AnswerMark("7");                     // "<color=#ff0000>7</color>": a hint's answer
//   drills::DigitColoured(6650, 2, "#ee22aa");   // "66<color=#ee22aa>5</color>0": the deciding digit
//
// Spaced form joins the decimal digits of a whole number (0 or more) by single blanks, so a value
// up to 9 is its one digit. Notes of worked solutions use the glyphs below.
#include <optional>
#include <string>
#include <string_view>

namespace drills {

inline constexpr std::string_view kNoteMark = "…";  // U+2026, heads a note
inline constexpr std::string_view kTimes = "×";     // U+00D7
inline constexpr std::string_view kMinus = "－";    // U+FF0D, fullwidth

std::string Plain(int number);
std::string Spaced(int number);
std::string Coloured(std::string_view colour, std::string_view text);
// The text in the colour's tags, or as it is when no colour is named.
std::string ColouredIf(std::string_view colour, std::string_view text);
// The answer a hint writes into a cell, in red.
std::string AnswerMark(std::string_view text);
// The number's digits with the one at `position` (0 the leftmost) in the colour's tags; a position
// outside the number colours nothing.
std::string DigitColoured(int number, int position, std::string_view colour);
// A fraction in one text of two lines: the numerator, a carriage return and a line feed, then the
// denominator.
std::string StackedFraction(int numerator, int denominator);
// The whole text as a decimal integer, or nothing (empty text, tags, other characters).
std::optional<int> ParseNumber(std::string_view text);

}  // namespace drills
