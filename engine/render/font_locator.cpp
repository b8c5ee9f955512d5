#include "engine/render/font_locator.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

bool FindFontFile(std::string& path, std::string& error) {
  std::error_code ec;
  if (const char* chosen = std::getenv("SANSU4_FONT"); chosen && *chosen) {
    if (std::filesystem::is_regular_file(chosen, ec)) {
      path = chosen;
      return true;
    }
    error = std::string("the font file named by SANSU4_FONT does not exist: ") + chosen;
    return false;
  }
  static const char* const kKnown[] = {
      "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
      "/usr/local/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
      "/usr/share/fonts/truetype/motoya-maruberi/MTLmr3m.ttf",
  };
  for (const char* known : kKnown) {
    if (std::filesystem::is_regular_file(known, ec)) {
      path = known;
      return true;
    }
  }
  error = std::string("the Japanese font is missing: install the Debian package ") + kFontPackage +
          " (looked for " + kKnown[0] + "; SANSU4_FONT may name another file)";
  return false;
}

}  // namespace engine
