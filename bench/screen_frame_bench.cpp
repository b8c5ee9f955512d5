// The window's frame on each screen of the window figures (bench/window_route.txt), headless at
// 540 x 960: per screen, the time of a step of 1/60 s, of the draw of what changed, and the
// pixels drawn, as means over 300 frames (what a second of them costs). The in-process part of
// the window's CPU figures, without the display's noise.
//
//   build/release/bench/screen_frame_bench
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/system_registry.h"
#include "engine/render/cairo_offscreen.h"
#include "engine/testing/harness.h"
#include "engine/testing/script_runner.h"

namespace {

double Mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return sum / static_cast<double>(v.size());
}

}  // namespace

int main() {
  std::ifstream route(SANSU4_SOURCE_DIR "/bench/window_route.txt");
  if (!route) {
    std::cerr << "no bench/window_route.txt\n";
    return 1;
  }
  engine::Harness::Options o;
  o.width = 540;
  o.height = 960;
  engine::Harness h(std::move(o));
  app::RegisterSystem(h.World());
  h.Load(app::kFirstScene);
  engine::CairoOffscreen offscreen;
  std::string error;
  std::printf("%-14s %10s %10s %12s\n", "screen", "step (us)", "draw (us)", "pixels");
  std::string line, chunk;
  std::ostringstream quiet;
  while (std::getline(route, line)) {
    if (line.rfind("screen ", 0) != 0) {
      chunk += line + "\n";
      continue;
    }
    std::istringstream commands(chunk);
    chunk.clear();
    if (engine::RunScript(h, commands, quiet, std::cerr) != 0) return 1;
    offscreen.Render(h.World(), true, error);
    using Clock = std::chrono::steady_clock;
    std::vector<double> step, draw, pixels;
    for (int i = 0; i < 300; ++i) {
      const auto t0 = Clock::now();
      h.Frames(1);
      const auto t1 = Clock::now();
      if (!offscreen.Render(h.World(), false, error)) {
        std::cerr << error << "\n";
        return 1;
      }
      const auto t2 = Clock::now();
      double drawn = 0;
      for (const engine::PixelRect& r : offscreen.Drawn()) drawn += (r.x1 - r.x0) * (r.y1 - r.y0);
      step.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      draw.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
      pixels.push_back(drawn);
    }
    std::printf("%-14s %10.1f %10.1f %12.0f\n", line.substr(7).c_str(), Mean(step), Mean(draw), Mean(pixels));
  }
  return 0;
}
