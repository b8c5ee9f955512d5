#pragma once
// The app's font opened through SDL_ttf, once per pixel size.
//
//   std::string error;
//   std::unique_ptr<engine::SdlFontSet> fonts = engine::SdlFontSet::Open(error);
//   TTF_Font* font = fonts->At(32);          // null only if the file cannot be read at that size
//
// Open takes the first candidate file (font_locator.h) that reads, logging those that do not, and
// fails, with a message naming the package, when none does. Sizes are clamped to 1..512 pixels. SDL_ttf stays
// initialised while any font set lives.
#include <map>
#include <memory>
#include <string>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontSet {
 public:
  static std::unique_ptr<SdlFontSet> Open(std::string& error);
  ~SdlFontSet();
  SdlFontSet(const SdlFontSet&) = delete;
  SdlFontSet& operator=(const SdlFontSet&) = delete;

  TTF_Font* At(int pixelSize);
  const std::string& Path() const { return m_path; }

 private:
  explicit SdlFontSet(std::string path) : m_path(std::move(path)) {}
  std::string m_path;
  std::map<int, TTF_Font*> m_fonts;  // owned
};

}  // namespace engine
