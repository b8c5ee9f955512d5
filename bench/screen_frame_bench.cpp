// The window's frame on each screen of the window figures (bench/window_route.txt), headless at
// 540 x 960 or the size given: per screen, the time of a step of 1/60 s, of the draw of what changed, and the
// pixels drawn, as means over 300 frames (what a second of them costs). The in-process part of
// the window's CPU figures, without the display's noise. Screens named after the size are the
// only ones measured (the route still passes through the others): under callgrind, one screen's
// instructions.
//
//   build/release/bench/screen_frame_bench [WIDTHxHEIGHT [SCREEN...]]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "app/system_registry.h"
#include "bench/frame_figures.h"
#include "engine/render/cairo_offscreen.h"
#include "engine/testing/harness.h"
#include "engine/testing/script_runner.h"

int main(int argc, char** argv) {
  int width = 540, height = 960;
  if (argc > 1 && (std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width < 1 || height < 1)) {
    std::cerr << "usage: screen_frame_bench [WIDTHxHEIGHT [SCREEN...]]\n";
    return 1;
  }
  const std::set<std::string> only(argv + std::min(argc, 2), argv + argc);
  std::ifstream route(SANSU4_SOURCE_DIR "/bench/window_route.txt");
  if (!route) {
    std::cerr << "no bench/window_route.txt\n";
    return 1;
  }
  engine::Harness::Options o;
  o.width = width;
  o.height = height;
  engine::Harness h(std::move(o));
  app::RegisterSystem(h.World());
  h.Load(app::kFirstScene);
  engine::CairoOffscreen offscreen;
  std::string error;
  std::printf("%d x %d\n", width, height);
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
    if (!only.empty() && !only.contains(line.substr(7))) continue;
    offscreen.Render(h.World(), true, error);
    const std::optional<FrameFigures> f = MeasureFrames(h, offscreen, 300);
    if (!f) return 1;
    std::printf("%-14s %10.1f %10.1f %12.0f\n", line.substr(7).c_str(), f->step, f->draw, f->pixels);
  }
  return 0;
}
