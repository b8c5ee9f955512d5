#pragma once
// Where the app's one font is: a rounded Japanese face with equal-width digits, from a Debian
// package.
//
//   std::string error;
//   for (const std::string& path : engine::FontFileCandidates(error)) { ... open the first that reads ... }
//   if (error is set and nothing opened) { engine::LogError(error); ... }
//
// The environment variable SANSU4_FONT names a file to try first; the package's known install
// paths that exist follow, so a wrong SANSU4_FONT (logged) still leaves the app its own font. With
// no candidate at all the error names the package to install.
#include <string>
#include <vector>

namespace engine {

inline constexpr const char* kFontPackage = "fonts-motoya-l-maruberi";

std::vector<std::string> FontFileCandidates(std::string& error);

}  // namespace engine
