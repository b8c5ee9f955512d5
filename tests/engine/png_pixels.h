#pragma once
// Test helper: a PNG read back as RGB pixels, and a colour check with a tolerance that says
// what it found.
//
//   const PngPixels png(file);
//   EXPECT_TRUE(NearColour(png, 110, 190, {220, 30, 30}));
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

struct Rgb {
  int r, g, b;
};

class PngPixels {
 public:
  explicit PngPixels(const std::string& file) : m_surface(cairo_image_surface_create_from_png(file.c_str())) {}
  ~PngPixels() { cairo_surface_destroy(m_surface); }
  PngPixels(const PngPixels&) = delete;
  PngPixels& operator=(const PngPixels&) = delete;
  bool Loaded() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(m_surface); }
  int Height() const { return cairo_image_surface_get_height(m_surface); }
  // The shots are opaque, so the stored colour is the colour.
  Rgb At(int x, int y) const {
    const auto* row = cairo_image_surface_get_data(m_surface) + y * cairo_image_surface_get_stride(m_surface);
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
  }

 private:
  cairo_surface_t* m_surface;  // owned
};

inline ::testing::AssertionResult NearColour(const PngPixels& png, int x, int y, Rgb want, int tolerance = 14) {
  const Rgb got = png.At(x, y);
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << got.r << ", " << got.g << ", "
                                       << got.b << "), expected about (" << want.r << ", " << want.g << ", " << want.b
                                       << ")";
}
