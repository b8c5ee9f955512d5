#pragma once
// Rich text: "<color=#ff0000>7</color> あまり <size=40>3</size>" into runs of one colour and size.
//
//   std::vector<engine::TextRun> runs = engine::ParseRichText(text, baseColor, baseSize);
//
// Tags: <color=#RRGGBB>, <color=#RRGGBBAA> (hex digits in either case), </color>, <size=N>,
// </size>, nested. Anything else that looks like a tag (an unknown name, a bad value, a closing
// tag with nothing open) is shown as text. "\r\n" and "\r" become "\n"; a run never spans a line
// break: each "\n" ends the run and starts a new line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

struct TextRun {
  std::string text;  // UTF-8, no line breaks
  Color color;
  int size = 0;
  bool lineBreakBefore = false;  // this run starts a new line
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, int baseSize);
// The text with its tags removed (as a child reads it).
std::string StripRichText(std::string_view text);

}  // namespace engine
