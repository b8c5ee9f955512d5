/*
 * Turns integers into the strings of figures and notes, and reads plain integers back. The
 * coloured forms all go through Coloured, so the tag syntax stands in one place.
 */
#include "drills/common/number_forms.h"

#include <charconv>

namespace drills {

std::string Plain(int number) { return std::to_string(number); }

std::string Spaced(int number) {
  const std::string digits = std::to_string(number);
  std::string out;
  for (char c : digits) {
    // The blank goes before each character but the first, so 680 becomes "6 8 0" with none at
    // either end.
    if (!out.empty()) out += ' ';
    out += c;
  }
  return out;
}

std::string Coloured(std::string_view colour, std::string_view text) {
  std::string out = "<color=";
  out += colour;
  out += '>';
  out += text;
  out += "</color>";
  return out;
}

std::string ColouredIf(std::string_view colour, std::string_view text) {
  return colour.empty() ? std::string(text) : Coloured(colour, text);
}

std::string AnswerMark(std::string_view text) { return Coloured("#ff0000", text); }

std::string DigitColoured(int number, int position, std::string_view colour) {
  const std::string digits = Plain(number);
  if (position < 0 || position >= static_cast<int>(digits.size())) return digits;
  // At the last digit the tail starts at size(), which substr answers with an empty string.
  return digits.substr(0, position) + Coloured(colour, digits.substr(position, 1)) + digits.substr(position + 1);
}

std::string StackedFraction(int numerator, int denominator) { return Plain(numerator) + "\r\n" + Plain(denominator); }

std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars reads "12a" as 12 without an error, so only `stop` falling short of `end` rejects
  // it; overflow comes back in `error`.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace drills
