// The window's own pixels as the painter's target: drawn into directly inside the viewport, the
// bands left black, and a surface lost to a resize fetched again and drawn whole.
#include "engine/render/sdl_window_surface.h"

#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

namespace {

// The pitch is in bytes, so the row is found on a byte pointer before the cast to 32-bit pixels.
// The mask drops the top byte, which is no part of the colour.
uint32_t WindowPixel(SDL_Window* window, int x, int y) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
  return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

class SdlWindowSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("test", 0, 0, 200, 300, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    // TearDown also runs when an assertion in SetUp failed, and then the window may be null.
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window = nullptr;
};

TEST_F(SdlWindowSurfaceTest, DrawsInsideTheViewportAndFetchesALostSurfaceAgain) {
  engine::SdlWindowSurface pixels(window);
  int w = 0, h = 0;
  pixels.PixelSize(w, h);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 300);
  bool fresh = false;
  // The viewport covers window columns 50 to 149, so column 0 of the target is column 50 of the
  // window.
  cairo_surface_t* target = pixels.Target({50, 0, 100, 300}, fresh);
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(fresh);
  EXPECT_EQ(cairo_image_surface_get_width(target), 100);
  cairo_t* cr = cairo_create(target);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(target);
  EXPECT_TRUE(pixels.Present({{0, 0, 100, 300}}));
  // Window column 60 is target column 10, inside the red; column 10 lies left of the viewport.
  EXPECT_EQ(WindowPixel(window, 60, 10), 0xFF0000u);
  EXPECT_EQ(WindowPixel(window, 10, 10), 0u) << "the band beside the viewport stays black";

  fresh = false;
  EXPECT_EQ(pixels.Target({50, 0, 100, 300}, fresh), target);
  EXPECT_FALSE(fresh) << "the same surface, drawn on from the last frame";

  SDL_SetWindowSize(window, 300, 200);
  // Resizing makes SDL's earlier window surface invalid, so the old target must not be used from
  // here on.
  pixels.Invalidate();
  pixels.PixelSize(w, h);
  EXPECT_EQ(w, 300);
  // The flag is still false from the check above, so only this call can have set it.
  cairo_surface_t* again = pixels.Target({0, 0, 300, 200}, fresh);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(fresh) << "a surface fetched again is drawn whole";
  EXPECT_EQ(cairo_image_surface_get_width(again), 300);
}

}  // namespace
