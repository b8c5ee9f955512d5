#pragma once
// The app in a window: the whole system on a real clock, drawn with SDL, with sound.
//
//   return app::RunWindow(options);   // from main(), when not headless
//
// A portrait window (540 x 960 unless --size says otherwise), resizable; the screen size follows
// the window, narrowed to 9:16 when the window is wider and to 9:20 when it is taller, with black
// bands beside it, so that the portrait layout stays whole and readable at any window size. Mouse and touch are the pointer, Escape (or the Android back key) is the back key,
// closing the window quits, and so does the app asking to quit. The engine steps at the app's
// target frame rate with real time capped at Clock::kMaxDelta; a frame is drawn only when what it
// shows changed (frame_signature.h). Settings come from --settings or the user's data folder, the
// seed from --seed or at random. URLs open through SDL.
//
// Renderer: SDL's software renderer on the window's framebuffer (no GL context), unless
// SANSU4_RENDERER=gpu asks for a hardware renderer. With SANSU4_FRAME_TIMING=1 it prints when the
// first frame was presented (for the start-up figures in bench/window_figures.sh).
#include "app/app_options.h"

namespace app {

int RunWindow(const AppOptions& options);

}  // namespace app
