#pragma once
// A text as the harness and the script runner print it: on one line, so that a script reading
// their output line by line never splits an object's line at a text's own line break.
//
//   EscapedText("3\r\n5")   // "3\\r\\n5"
//
// Backslash, carriage return, line feed, tab and the double quote become \\, \r, \n, \t and \";
// a quoted word of a script reads them back the same way.
#include <string>
#include <string_view>

namespace engine {

std::string EscapedText(std::string_view text);

}  // namespace engine
