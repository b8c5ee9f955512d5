#pragma once
// White pieces of worked columns: digits, points and zeros written in white, which keep their
// width but vanish on the white sheet, so the visible digits of a row stand in their columns.
//
//   drills::WhitePoint("10.2");          // "10<color=#ffffff>.</color>2"
//   drills::WhiteEnding("68.0", ".0");   // "68<color=#ffffff>.0</color>"
//   drills::WhiteLeading("0.35", "0.");  // "<color=#ffffff>0.</color>35"
//   "24" + drills::White("0");           // a white zero appended
//
// Each writer covers one piece where the level says it stands (the first point; the ending; the
// leading characters only) and leaves a text without that piece as it is: a leading "0." is never
// looked for in the middle of a number.
#include <string>
#include <string_view>

namespace drills {

inline constexpr std::string_view kWhiteColour = "#ffffff";

// The piece in white.
std::string White(std::string_view piece);
std::string WhitePoint(std::string_view number);
std::string WhiteEnding(std::string_view number, std::string_view ending);
std::string WhiteLeading(std::string_view number, std::string_view leading);

}  // namespace drills
