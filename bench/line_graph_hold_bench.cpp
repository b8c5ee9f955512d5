// The frame of unit 2_1 level 3 while a finger holds "UpButton" (a point and its line vertex move
// every frame, a new step every 0.1 s), against the same screen still, headless at 540 x 960: the
// time of a step of 1/60 s, of the draw of what changed, and the pixels drawn, as means over 300
// frames (what five seconds of holding cost).
//
//   build/release/bench/line_graph_hold_bench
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
  std::istringstream open(
      "set-setting Menu2_1_1_Unlock 1\nset-setting Menu2_1_2_Unlock 1\nload Menu2_1ContentsScene\nwait 1.1\n"
      "tap LevelSelectMenuCanvas/LevelSelectMenu/NextButton\nwait 0.8\n"
      "tap LevelSelectMenuCanvas/LevelSelectMenu/NextButton\nwait 0.8\n"
      "tap LevelSelectMenuCanvas/LevelSelectMenu/StartButton\nwait 1.5\n");
  std::ostringstream quiet;
  if (engine::RunScript(h, open, quiet, std::cerr) != 0) return 1;
  engine::CairoOffscreen offscreen;
  std::string error;
  offscreen.Render(h.World(), true, error);
  const std::optional<FrameFigures> still = MeasureFrames(h, offscreen, 300);
  if (!still) return 1;
  // Sydney's line, so both lines are drawn and the held one is the second.
  std::istringstream hold(
      "tap Canvas/DifficultMode/Graph/SidoniButton\nwait 0.3\npress Canvas/DifficultMode/Keys/UpButton\nwait 0.2\n");
  if (engine::RunScript(h, hold, quiet, std::cerr) != 0) return 1;
  const std::optional<FrameFigures> held = MeasureFrames(h, offscreen, 300);
  if (!held) return 1;
  h.Release();
  std::printf("%-10s %10s %10s %12s\n", "2_1 lv 3", "step (us)", "draw (us)", "pixels");
  std::printf("%-10s %10.1f %10.1f %12.0f\n", "still", still->step, still->draw, still->pixels);
  std::printf("%-10s %10.1f %10.1f %12.0f\n", "holding", held->step, held->draw, held->pixels);
  return 0;
}
