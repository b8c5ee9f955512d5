// Every character the system's sources may put on the screen is in the app's font.
//
// It reads each double-quoted string literal with non-ASCII characters in the sources (comments
// and character literals skipped) and asks the font for each of its characters. Literals written
// only to the log (LogInfo / LogError in the same statement) are not drawn and are left out. A
// character fails when the font lacks it or maps it to an empty glyph (unless the renderer draws
// a stand-in for it: the superscript digits).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/platform/log.h"
#include "engine/render/font_locator.h"
#include "engine/render/sdl_font_set.h"
#include "engine/render/text_layout.h"
#include "tests/engine/scoped_env.h"

namespace {

struct Literal {
  std::string file;
  int line;
  std::string text;
};

// The string literals of one source file that the log does not swallow.
std::vector<Literal> DrawnLiterals(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string s = buffer.str();
  std::vector<Literal> out;
  std::string statement;  // code since the last ';', '{' or '}'
  int line = 1;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
      ++line;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      for (i += 2; i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/'); ++i)
        if (s[i] == '\n') ++line;
      ++i;
      continue;
    }
    if (c == '\'') {
      for (++i; i < s.size() && s[i] != '\''; ++i)
        if (s[i] == '\\') ++i;
      continue;
    }
    if (c == '"') {
      const int at = line;
      std::string text;
      const bool raw = i > 0 && s[i - 1] == 'R';
      if (raw) {
        const size_t open = s.find('(', i);
        const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
        const size_t end = s.find(close, open);
        text = s.substr(open + 1, end - open - 1);
        for (char t : s.substr(i, end + close.size() - i)) line += t == '\n';
        i = end + close.size() - 1;
      } else {
        for (++i; i < s.size() && s[i] != '"'; ++i) {
          if (s[i] == '\\')
            ++i;
          else
            text.push_back(s[i]);
        }
      }
      const bool logged =
          statement.find("LogInfo(") != std::string::npos || statement.find("LogError(") != std::string::npos;
      const bool wide =
          std::any_of(text.begin(), text.end(), [](char t) { return static_cast<unsigned char>(t) >= 0x80; });
      if (wide && !logged) out.push_back({path.string(), at, text});
      continue;
    }
    if (c == ';' || c == '{' || c == '}')
      statement.clear();
    else
      statement.push_back(c);
  }
  return out;
}

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (c & 0x3F));
  return out;
}

bool HasInk(TTF_Font* font, char32_t c) {
  if (c == U'\u3000' || c == U'\u00A0') return true;
  if (c == U'\u00B9' || c == U'\u00B2' || c == U'\u00B3') return true;  // drawn as raised digits
  if (!TTF_GlyphIsProvided32(font, c)) return false;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  return TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) == 0 && maxx > minx && maxy > miny;
}

TEST(GlyphTest, TheFontHasEveryCharacterOfTheSourcesTexts) {
  std::string error;
  const std::vector<std::string> fonts = engine::FontFileCandidates(error);
  ASSERT_FALSE(fonts.empty()) << error;
  const std::string& fontPath = fonts.front();
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 32);
  ASSERT_NE(font, nullptr) << TTF_GetError();

  const std::filesystem::path root = SANSU4_SOURCE_DIR;
  int literals = 0;
  std::string missing;
  for (const char* folder : {"shell", "framework", "drills", "app", "engine", "assets"}) {
    if (!std::filesystem::is_directory(root / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      for (const Literal& l : DrawnLiterals(entry.path())) {
        ++literals;
        for (char32_t c : engine::DecodeUtf8(l.text)) {
          if (c < 0x80 || HasInk(font, c)) continue;
          char code[16];
          std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
          missing += l.file + ":" + std::to_string(l.line) + ": " + code + " " + Utf8(c) + " in \"" + l.text + "\"\n";
        }
      }
    }
  }
  TTF_CloseFont(font);
  TTF_Quit();
  EXPECT_GT(literals, 0) << "no texts found under " << root;
  EXPECT_TRUE(missing.empty()) << "characters the font " << fontPath << " cannot draw:\n" << missing;
}

// A SANSU4_FONT that names nothing, or a file that is no font, is logged and the app keeps its own.
TEST(GlyphTest, AWrongChosenFontFallsBackToThePackagesFont) {
  std::string error;
  const std::vector<std::string> known = [&] {
    const ScopedEnv none("SANSU4_FONT", nullptr);
    return engine::FontFileCandidates(error);
  }();
  ASSERT_FALSE(known.empty()) << error;
  const std::filesystem::path notAFont = std::filesystem::path(testing::TempDir()) / "not_a_font.ttf";
  std::ofstream(notAFont) << "no font in here";
  for (const std::string& chosen : {std::string("/nowhere/at/all.ttf"), notAFont.string()}) {
    SCOPED_TRACE(chosen);
    const ScopedEnv font("SANSU4_FONT", chosen.c_str());
    engine::LogCapture log;
    std::string openError;
    const std::unique_ptr<engine::SdlFontSet> fonts = engine::SdlFontSet::Open(openError);
    ASSERT_NE(fonts, nullptr) << openError;
    EXPECT_EQ(fonts->Path(), known.front());
    EXPECT_TRUE(log.Contains(chosen)) << "no log line names the wrong font";
  }
}

}  // namespace
