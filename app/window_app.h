#pragma once
// The app in a window: the whole system on a real clock, drawn by the app's own painter, with sound.
//
//   return app::RunWindow(options);   // from main(), when not headless
//
// A portrait window (540 x 960 unless --size says otherwise), resizable; the screen size follows
// the window, narrowed to 9:16 when the window is wider and to 9:20 when it is taller, with black
// bands beside it, so that the portrait layout stays whole and readable at any window size. Mouse
// and touch are the pointer, Escape (or the Android back key) is the back key, closing the window
// quits, and so does the app asking to quit; SDL and its libraries are shut down on every way out.
// The engine steps at the app's target frame rate with real time capped at Clock::kMaxDelta. While
// nothing on the screen changes, the loop sleeps three frames at a time (input wakes it at once)
// and then runs the frames it slept through back to back, each a frame long, stopping at the first
// that changes what is drawn; the display is asked for input only when it sent something.
// Settings come from --settings or the user's data folder, the seed from --seed or at random. URLs
// open through SDL.
//
// Drawing: the painter (cairo_painter.h) draws into the window's own surface and only what changed
// goes up (sdl_window_surface.h); a frame where nothing changed draws and uploads nothing. A
// resize, an expose, a scene load or a surface fetched again draws the whole screen. With
// SANSU4_FRAME_TIMING=1 it prints when the first frame was presented (for the start-up figures in
// bench/window_figures.sh).
#include "app/app_options.h"

namespace app {

int RunWindow(const AppOptions& options);

}  // namespace app
