#pragma once
// A fingerprint of everything a frame would show, so the window redraws only when it changes.
//
//   std::vector<engine::DrawItem> items = engine::BuildDrawList(world);
//   uint64_t now = engine::FrameSignature(world, items);
//   if (now != last) { draw; present; last = now; }
//
// It covers the screen size, every drawn item's matrix, alpha, canvas scale, clip and rect, and
// what each kind of drawable shows (an image's colour, picture and fill; a text's revision and
// layout settings; a line's points, widths and colour; a turning box's revision), a particle
// burst's time while it plays, and the stand-in adverts on screen. A hidden object is not in
// the list, so its tweens change nothing here.
#include <cstdint>
#include <vector>

#include "engine/ui/draw_list.h"

namespace engine {

uint64_t FrameSignature(Engine& world, const std::vector<DrawItem>& items);

}  // namespace engine
