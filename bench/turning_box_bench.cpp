// The frame of unit 15_1's level 1, whose box turns without end, headless at 540 x 960: the time
// of a step of 1/60 s, of the draw of what changed and the pixels drawn, as means over 300 frames,
// on the level menu before the level, on the level with its box turning, and on the level menu
// after leaving it, where the box's turn goes on under the menu.
//
//   build/release/bench/turning_box_bench
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "app/system_registry.h"
#include "bench/frame_figures.h"
#include "engine/render/cairo_offscreen.h"
#include "engine/testing/harness.h"
#include "engine/testing/script_runner.h"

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
    const std::optional<FrameFigures> f = MeasureFrames(h, offscreen, 300);
    if (!f) return 1;
    const double busy = (f->step + f->draw) * 60 / 1e6 * 100;
    std::printf("%-12s %10.1f %10.1f %12.0f %13.1f%%\n", screen.name, f->step, f->draw, f->pixels, busy);
  }
  return 0;
}
