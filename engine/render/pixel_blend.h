#pragma once
// Premultiplied "over" on rows of 32-bit pixels (cairo's ARGB32 and RGB24 alike), several pixels
// at a time, rounded as cairo's own compositing rounds: for the painter's hottest layers, drawn
// straight into the target where only some pixels of a large box have anything to add.
//
//   engine::OverSolid(row, coverage, n, colour);   // a premultiplied colour through a coverage
#include <cstdint>

namespace engine {

// dst[i] = s + dst[i] * (255 - s.alpha) / 255 with s = colour * mask[i] / 255.
void OverSolid(uint32_t* dst, const uint8_t* mask, int n, uint32_t colour);

}  // namespace engine
