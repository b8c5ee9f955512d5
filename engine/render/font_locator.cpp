/*
 * Builds the ordered list of font files that exist on this machine, a file named by the
 * environment before the known install paths. It opens none of them, so the caller must still cope
 * with a file that doesn't load.
 */
#include "engine/render/font_locator.h"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/log.h"

namespace engine {

std::vector<std::string> FontFileCandidates(std::string& error) {
  std::vector<std::string> candidates;
  // With an error_code the checks don't throw: a path that can't be examined simply counts as no
  // file.
  std::error_code ec;
  if (const char* chosen = std::getenv("SANSU4_FONT"); chosen && *chosen) {
    if (std::filesystem::is_regular_file(chosen, ec))
      candidates.emplace_back(chosen);
    else
      LogError(std::string("the font file named by SANSU4_FONT does not exist: ") + chosen +
               "; the app's own font is used");
  }
  static const char* const kKnown[] = {
      "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
      "/usr/local/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
      "/usr/share/fonts/truetype/motoya-maruberi/MTLmr3m.ttf",
  };
  for (const char* known : kKnown)
    if (std::filesystem::is_regular_file(known, ec)) candidates.emplace_back(known);
  // The caller's error string is written only here, so it keeps its old content whenever a
  // candidate was found.
  if (candidates.empty())
    error = std::string("the Japanese font is missing: install the Debian package ") + kFontPackage + " (looked for " +
            kKnown[0] + "; SANSU4_FONT may name another file)";
  return candidates;
}

}  // namespace engine
