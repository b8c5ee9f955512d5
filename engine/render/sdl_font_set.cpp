#include "engine/render/sdl_font_set.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/render/font_locator.h"

namespace engine {

std::unique_ptr<SdlFontSet> SdlFontSet::Open(std::string& error) {
  const std::vector<std::string> candidates = FontFileCandidates(error);
  // The first file that reads; one that does not (a wrong SANSU4_FONT, a damaged install) is
  // logged and the next tried. Each set starts SDL_ttf once and its destructor stops it once.
  for (const std::string& path : candidates) {
    if (TTF_Init() != 0) {
      error = std::string("SDL_ttf does not start: ") + TTF_GetError();
      return nullptr;
    }
    std::unique_ptr<SdlFontSet> set(new SdlFontSet(path));
    if (set->At(32)) return set;
    error = "the font " + path + " cannot be read (" + TTF_GetError() + ")";
    if (&path != &candidates.back())
      LogError(error + "; the next one is tried");
    else
      error += std::string("; reinstall the Debian package ") + kFontPackage;
  }
  return nullptr;
}

SdlFontSet::~SdlFontSet() {
  for (auto& [size, font] : m_fonts)
    if (font) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* SdlFontSet::At(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto it = m_fonts.find(pixelSize);
  if (it != m_fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(m_path.c_str(), pixelSize);
  if (!font)
    LogError("the font " + m_path + " does not open at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
  m_fonts[pixelSize] = font;
  return font;
}

}  // namespace engine
