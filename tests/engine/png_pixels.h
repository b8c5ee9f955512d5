#pragma once
// Test helper: a PNG read back as RGB pixels, and a colour check with a tolerance that says
// what it found.
//
//   const PngPixels png(file);
//   EXPECT_TRUE(NearColour(png, 110, 190, {220, 30, 30}));
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

struct Rgb {
  int r, g, b;
};

class PngPixels {
 public:
  explicit PngPixels(const std::string& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~PngPixels() { SDL_FreeSurface(m_surface); }
  PngPixels(const PngPixels&) = delete;
  PngPixels& operator=(const PngPixels&) = delete;
  bool Loaded() const { return m_surface != nullptr; }
  int Width() const { return m_surface->w; }
  int Height() const { return m_surface->h; }
  Rgb At(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

 private:
  SDL_Surface* m_surface = nullptr;
};

inline ::testing::AssertionResult NearColour(const PngPixels& png, int x, int y, Rgb want, int tolerance = 14) {
  const Rgb got = png.At(x, y);
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance && std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << got.r << ", " << got.g << ", "
                                       << got.b << "), expected about (" << want.r << ", " << want.g << ", " << want.b
                                       << ")";
}
