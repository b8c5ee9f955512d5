#pragma once
// The worked steps of a long division as its figure writes them: one step per quotient digit.
//
//   const auto steps = drills::LongDivisionSteps(802, 34, 2, drills::kChapter8Notes);
//   steps[0].productText;      // "6 8 0": 34 x 20, its trailing zero in the ones column
//   steps[0].productNote;      // "…<color=#2769B0>34</color>×<color=#215722>20</color>"
//   steps[0].differenceText;   // "1 2 2": 802 - 680
//   steps[0].subtractionNote;  // "…802－680"
//   steps[1].differenceText;   // "2 0": what is left after the last step is the remainder
//
// Step i takes quotient digit i, counted from the highest of `quotientDigits` places. Its
// multiplier is that digit times its place value and its product the divisor times the
// multiplier, written spaced with its trailing zeros so that each digit stands in the dividend's
// column (a zero digit gives the product "0"); its difference is what is left of the previous
// difference (of the dividend, at the first step), spaced. Notes write plain numbers; a note style
// colours the divisor, each step's multiplier and the minuend of a subtraction, where it names a
// colour. The quotient must fit in `quotientDigits` places.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace drills {

// The colour code of the chapter-8 long divisions.
inline constexpr std::string_view kDivisorBlue = "#2769B0";
inline constexpr std::string_view kQuotientTensGreen = "#215722";
inline constexpr std::string_view kQuotientOnesPurple = "#A6217D";
inline constexpr std::string_view kAnswerRed = "#ff0000";

struct NoteStyle {
  std::string_view divisor;                     // empty: no tag
  std::array<std::string_view, 3> multipliers;  // by step
  std::string_view minuend;
};

inline constexpr NoteStyle kPlainNotes{};
inline constexpr NoteStyle kChapter8Notes{kDivisorBlue, {kQuotientTensGreen, kQuotientOnesPurple}, {}};

struct LongDivisionStep {
  int multiplier, product, difference;
  std::string productText, productNote, differenceText, subtractionNote;
};

// Nothing, after logging, for a divisor below 1 or a quotient that does not fit.
std::vector<LongDivisionStep> LongDivisionSteps(int dividend, int divisor, int quotientDigits, const NoteStyle& style);

}  // namespace drills
