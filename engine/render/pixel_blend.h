#pragma once
// The per-pixel work of a burst of light (burst_painter.h) on a row of 32-bit pixels (cairo's
// ARGB32 and RGB24 alike), eight pixels at a time where the processor has AVX2 and FMA: the rays'
// coverage of the row, then the rays' and the glow's colours laid over its pixels in one pass.
//
//   engine::AddCoverage(cover, 100, 180, {0.5f + c0, 0.5f + c1, 1 + c2}, {n0, n1, n2});
//   engine::BlendLight(row, light, spans, count, {glowStart, glowEnd});
//
// Rows and coverages are indexed by screen x. Each pixel comes out the same whichever run of
// pixels it is worked out in (a region of a frame shows what the whole frame does): every one goes
// through the same instructions, from its own x.
#include <array>
#include <cstdint>

namespace engine {

// Past the last pixel asked for, a coverage may be read and written up to this many bytes further
// (what is written there is left as it was): its buffer must have room for them.
constexpr int kCoverageSlack = 8;

// Pixels [x0, x1) of a row.
struct Span {
  int x0 = 0, x1 = 0;
};

// Adds to cover[x], for x in [x0, x1), the product of the three sides' shares
// clamp(at[i] + perPixel[i] * x, 0, 1), as 0..255, saturating at 255.
void AddCoverage(uint8_t* cover, int x0, int x1, const std::array<float, 3>& at, const std::array<float, 3>& perPixel);

// What a burst lays over one row: its rays' colour at their coverage times their fade, then its
// glow's colour at the glow's fade over them. A fade is `alpha - distance * fall` (0 past its
// edge), from the burst's centre to the pixel's. Bursts of the same centre, size and colours that
// differ only in how they are turned (a light of two layers) are laid in one pass: each over the
// one before as if drawn after it, with its own rays' coverage.
struct LightRow {
  float centreX = 0;  // the burst's centre on the screen
  float dy = 0;       // from the centre's height to the row's pixel centres
  float rayAlpha = 0, rayFall = 0;
  float glowAlpha = 0, glowFall = 0;
  uint32_t rayColour = 0, glowColour = 0;  // 0xRRGGBB, not premultiplied
  // The rays', 0..255, with kCoverageSlack bytes of room past the row; and those of a second
  // layer laid over the first (null: none).
  const uint8_t* cover = nullptr;
  const uint8_t* upperCover = nullptr;
};

// Lays the bursts over the pixels of `row` in `spans` (in order and apart: where any layer's rays
// reach) and in `glow` (where the glow reaches; it may overlap the spans): each pixel moves towards
// the ray colour and the glow colour by their shares, a layer at a time.
void BlendLight(uint32_t* row, const LightRow& light, const Span* spans, int count, Span glow);

namespace detail {
// The same a pixel at a time, without vector instructions: what a processor without AVX2 runs.
void PlainAddCoverage(uint8_t* cover, int x0, int x1, const std::array<float, 3>& at,
                      const std::array<float, 3>& perPixel);
void PlainBlendLight(uint32_t* row, const LightRow& light, const Span* spans, int count, Span glow);
}  // namespace detail

}  // namespace engine
