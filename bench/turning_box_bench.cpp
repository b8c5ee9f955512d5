// The frame of unit 15_1's level 1, whose box turns without end, headless at 540 x 960: the time
// of a step of 1/60 s, of the draw of what changed and the pixels drawn, as means over 300 frames,
// on the level menu before the level, on the level with its box turning, and on the level menu
// after leaving it, where the box's turn goes on under the menu.
//
//   build/release/bench/turning_box_bench
#include <chrono>
#include <cstdio>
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
  engine::Harness::Options o;
  o.width = 540;
  o.height = 960;
  engine::Harness h(std::move(o));
  app::RegisterSystem(h.World());
  engine::CairoOffscreen offscreen;
  std::string error;
  const struct {
    const char* name;
    const char* commands;
  } screens[] = {
      {"level-menu", "load Menu15_1ContentsScene\nwait 2\n"},
      {"box-turning", "tap LevelSelectMenuCanvas/LevelSelectMenu/StartButton\nwait 2\n"},
      {"menu-after", "tap TopBarCanvase/TopBar/ModeModoruButton\nwait 2\n"},
  };
  std::printf("%-12s %10s %10s %12s %14s\n", "screen", "step (us)", "draw (us)", "pixels", "core at 60 Hz");
  std::ostringstream quiet;
  for (const auto& screen : screens) {
    std::istringstream commands(screen.commands);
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
    const double busy = (Mean(step) + Mean(draw)) * 60 / 1e6 * 100;
    std::printf("%-12s %10.1f %10.1f %12.0f %13.1f%%\n", screen.name, Mean(step), Mean(draw), Mean(pixels), busy);
  }
  return 0;
}
