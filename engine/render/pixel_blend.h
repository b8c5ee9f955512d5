#pragma once
// Premultiplied "over" on rows of 32-bit pixels (cairo's ARGB32 and RGB24 alike), several pixels
// at a time, rounded as cairo's own compositing rounds: for the painter's hottest layers, drawn
// straight into the target where only some pixels of a large box have anything to add.
//
//   engine::OverSolid(row, coverage, n, colour);   // a premultiplied colour through a coverage
//   engine::FadeRow(coverage, n, -40.5f, 12.5f, 300, 0.8f);  // a fade out from a centre
#include <cstdint>

namespace engine {

// dst[i] = s + dst[i] * (255 - s.alpha) / 255 with s = colour * mask[i] / 255.
void OverSolid(uint32_t* dst, const uint8_t* mask, int n, uint32_t colour);
// A fade from `alpha` (0 to 1) at a centre to 0 at `reach` pixels from it and beyond, as bytes, for
// n pixels of a row whose first pixel's centre lies (dx, dy) from the centre. The distance is
// worked out to about 1/4000 of itself, the same way for every pixel of any row.
void FadeRow(uint8_t* out, int n, float dx, float dy, float reach, float alpha);

}  // namespace engine
