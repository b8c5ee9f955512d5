#pragma once
// What unit 6_1's keypad levels share: their keypad shape, the places they round to and the colours
// of a deciding digit.
//
//   drills::menu06_1::DecidingDigit(6650, 2);   // "66<color=#ee22aa>5</color>0": 5 or more goes up
#include <string>
#include <string_view>

#include "drills/common/keypad_mode.h"
#include "drills/common/number_forms.h"

namespace drills::menu06_1 {

// The places a number is rounded to, by index, and their units.
inline constexpr const char* kPlaceNames[] = {"十", "百", "千"};
inline constexpr int kPlaceUnits[] = {10, 100, 1000};

inline constexpr std::string_view kGoesUpColour = "#ee22aa";
inline constexpr std::string_view kStaysColour = "#34ACCF";

// The digit at `position` (0 the leftmost); 0 outside the number.
inline int DigitAt(int number, int position) {
  const std::string digits = Plain(number);
  return position >= 0 && position < static_cast<int>(digits.size()) ? digits[position] - '0' : 0;
}

// The number with the digit at `position` coloured as rounding half up treats it.
inline std::string DecidingDigit(int number, int position) {
  return DigitColoured(number, position, DigitAt(number, position) >= 5 ? kGoesUpColour : kStaysColour);
}

// One answer field of up to `cap` digits, the red answer at the hint; the confirm button comes
// back in 0.2 s at a new question.
inline KeypadShape KeypadShapeOf(int cap) {
  return {.cells = 1, .cap = {cap}, .redAnswer = true, .swap = {.controlsBack = 0.2f}};
}

}  // namespace drills::menu06_1
