#pragma once
// The figures of the benches that step a screen and draw what changed: the means, over a run of
// frames, of a step of 1/60 s, of the draw after it (microseconds), and of the pixels drawn.
//
//   const std::optional<FrameFigures> f = MeasureFrames(harness, offscreen, 300);  // none: a draw failed
#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#include "engine/render/cairo_offscreen.h"
#include "engine/testing/harness.h"

struct FrameFigures {
  double step = 0, draw = 0, pixels = 0;
};

// Each frame draws what changed since the last one drawn. A failed draw is logged to stderr.
inline std::optional<FrameFigures> MeasureFrames(engine::Harness& h, engine::CairoOffscreen& offscreen, int frames) {
  using Clock = std::chrono::steady_clock;
  std::string error;
  FrameFigures sum;
  for (int i = 0; i < frames; ++i) {
    const auto t0 = Clock::now();
    h.Frames(1);
    const auto t1 = Clock::now();
    if (!offscreen.Render(h.World(), false, error)) {
      std::cerr << error << "\n";
      return std::nullopt;
    }
    const auto t2 = Clock::now();
    for (const engine::PixelRect& r : offscreen.Drawn()) sum.pixels += (r.x1 - r.x0) * (r.y1 - r.y0);
    sum.step += std::chrono::duration<double, std::micro>(t1 - t0).count();
    sum.draw += std::chrono::duration<double, std::micro>(t2 - t1).count();
  }
  return FrameFigures{sum.step / frames, sum.draw / frames, sum.pixels / frames};
}
