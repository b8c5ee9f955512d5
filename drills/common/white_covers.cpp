/*
 * Puts one piece of a number's text in white tags, or returns the text unchanged when the piece is
 * not at its expected place.
 */
#include "drills/common/white_covers.h"

#include "drills/common/number_forms.h"

namespace drills {

std::string White(std::string_view piece) { return Coloured(kWhiteColour, piece); }

std::string WhitePoint(std::string_view number) {
  const std::size_t point = number.find('.');
  if (point == std::string_view::npos) return std::string(number);
  return std::string(number.substr(0, point)) + White(".") + std::string(number.substr(point + 1));
}

std::string WhiteEnding(std::string_view number, std::string_view ending) {
  // Only the very end counts: the ".0" inside "10.05" stays visible.
  if (!number.ends_with(ending)) return std::string(number);
  return std::string(number.substr(0, number.size() - ending.size())) + White(ending);
}

std::string WhiteLeading(std::string_view number, std::string_view leading) {
  // Likewise "10.35" does not start with "0.", so nothing is covered.
  if (!number.starts_with(leading)) return std::string(number);
  return White(leading) + std::string(number.substr(leading.size()));
}

}  // namespace drills
