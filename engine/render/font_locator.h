#pragma once
// Where the app's one font is: a rounded Japanese face with equal-width digits, from a Debian
// package.
//
//   std::string path, error;
//   if (!engine::FindFontFile(path, error)) { engine::LogError(error); ... }
//
// The environment variable SANSU4_FONT names another file; otherwise the package's known install
// paths are tried in order. The error names the package to install.
#include <string>

namespace engine {

inline constexpr const char* kFontPackage = "fonts-motoya-l-maruberi";

bool FindFontFile(std::string& path, std::string& error);

}  // namespace engine
