// The per-pixel work of the turning lights: a row laid in one run or cut anywhere into several
// comes out the same, the fast path stays within a level of the plain one, nothing outside the
// spans asked for changes, a pixel wholly in a ray at the centre takes the ray's colour, and two
// layers laid in one pass come out as laid one after the other.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/render/pixel_blend.h"

using namespace engine;

namespace {

constexpr int kWidth = 300;

// Pixels of no pattern (a fixed sequence), so that every channel's arithmetic is exercised.
std::vector<uint32_t> Ground(uint32_t seed) {
  std::vector<uint32_t> row(kWidth + 16);
  for (uint32_t& p : row) {
    seed = seed * 1664525u + 1013904223u;
    p = 0xFF000000u | (seed >> 8);
  }
  return row;
}

int WorstChannel(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int shift : {0, 8, 16})
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
  return worst;
}

// Two rays' coverage: a ramp up and down across the first, the second whole, none between.
std::vector<uint8_t> Cover() {
  std::vector<uint8_t> cover(kWidth + kCoverageSlack, 0);
  for (int x = 10; x < 71; ++x) cover[x] = static_cast<uint8_t>(std::min({255, (x - 9) * 40, (71 - x) * 40}));
  for (int x = 140; x < 230; ++x) cover[x] = 255;
  return cover;
}

LightRow Light(const std::vector<uint8_t>& cover) {
  LightRow l;
  l.centreX = 150.3f;
  l.dy = 20.5f;
  l.rayAlpha = 0.8f;
  l.rayFall = 0.8f / 160;
  l.glowAlpha = 0.9f;
  l.glowFall = 0.9f / 70;
  l.rayColour = 0xFFD66E;
  l.glowColour = 0xFFF8E0;
  l.cover = cover.data();
  return l;
}

TEST(RenderPixelBlend, ARowCutAnywhereComesOutAsInOneRunAndOnlyWhereAsked) {
  const std::vector<uint8_t> cover = Cover();
  const Span spans[] = {{10, 71}, {140, 230}};
  const Span glow{85, 216};
  const LightRow light = Light(cover);
  const std::vector<uint32_t> ground = Ground(7);
  std::vector<uint32_t> whole = ground, plain = ground;
  BlendLight(whole.data(), light, spans, 2, glow);
  detail::PlainBlendLight(plain.data(), light, spans, 2, glow);
  for (int cut : {11, 13, 40, 70, 86, 100, 141, 147, 215}) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    // Everything left of the cut, then everything right of it.
    std::vector<uint32_t> pieces = ground;
    for (int side = 0; side < 2; ++side) {
      std::vector<Span> part;
      for (const Span& s : spans) {
        const Span p = side == 0 ? Span{s.x0, std::min(s.x1, cut)} : Span{std::max(s.x0, cut), s.x1};
        if (p.x0 < p.x1) part.push_back(p);
      }
      const Span g = side == 0 ? Span{glow.x0, std::max(glow.x0, std::min(glow.x1, cut))}
                               : Span{std::min(glow.x1, std::max(glow.x0, cut)), glow.x1};
      BlendLight(pieces.data(), light, part.data(), static_cast<int>(part.size()), g);
    }
    EXPECT_EQ(pieces, whole);
  }
  int changed = 0;
  for (int x = 0; x < kWidth + 16; ++x) {
    const bool asked = (x >= 10 && x < 71) || (x >= 85 && x < 230);
    if (!asked) {
      EXPECT_EQ(whole[x], ground[x]) << "pixel " << x << " lies outside the spans and the glow";
    }
    changed += whole[x] != ground[x];
    EXPECT_LE(WorstChannel(whole[x], plain[x]), 1) << "pixel " << x;
  }
  EXPECT_GT(changed, 150);
}

TEST(RenderPixelBlend, APixelWhollyInARayAtTheCentreTakesItsColour) {
  std::vector<uint8_t> cover(kWidth + kCoverageSlack, 0);
  cover[150] = 255;
  LightRow light = Light(cover);
  light.centreX = 150.5f;
  light.dy = 0;
  light.rayAlpha = 1;
  for (bool fast : {true, false}) {
    std::vector<uint32_t> row(kWidth, 0xFF204060u);
    const Span span{150, 151};
    if (fast)
      BlendLight(row.data(), light, &span, 1, {0, 0});
    else
      detail::PlainBlendLight(row.data(), light, &span, 1, {0, 0});
    EXPECT_EQ(row[150] & 0xFFFFFFu, 0xFFD66Eu) << (fast ? "fast" : "plain");
    EXPECT_EQ(row[149], 0xFF204060u);
  }
}

TEST(RenderPixelBlend, TwoLayersInOnePassComeOutAsLaidOneAfterTheOther) {
  const std::vector<uint8_t> lower = Cover();
  // The upper layer's rays elsewhere, one of them across the lower's second.
  std::vector<uint8_t> upper(kWidth + kCoverageSlack, 0);
  for (int x = 40; x < 100; ++x) upper[x] = static_cast<uint8_t>(std::min({255, (x - 39) * 30, (100 - x) * 30}));
  for (int x = 200; x < 260; ++x) upper[x] = 200;
  const Span lowerSpans[] = {{10, 71}, {140, 230}}, upperSpans[] = {{40, 100}, {200, 260}};
  const Span bothSpans[] = {{10, 100}, {140, 260}};
  const Span glow{85, 216};
  LightRow both = Light(lower);
  both.upperCover = upper.data();
  using Blend = void (*)(uint32_t*, const LightRow&, const Span*, int, Span);
  for (auto [name, blend] : {std::pair<const char*, Blend>{"fast", BlendLight}, {"plain", detail::PlainBlendLight}}) {
    SCOPED_TRACE(name);
    const std::vector<uint32_t> ground = Ground(11);
    std::vector<uint32_t> apart = ground, inOne = ground;
    blend(apart.data(), Light(lower), lowerSpans, 2, glow);
    blend(apart.data(), Light(upper), upperSpans, 2, glow);
    blend(inOne.data(), both, bothSpans, 2, glow);
    EXPECT_EQ(inOne, apart);
    EXPECT_NE(inOne[45], ground[45]);
    EXPECT_NE(inOne[250], ground[250]);
  }
}

TEST(RenderPixelBlend, CoverageAddsUpToWholeAndCutAnywhereComesOutTheSame) {
  // A side rising across the row, one falling, and one wholly in.
  const std::array<float, 3> at{0.5f - 0.31f * 20, 0.5f + 0.17f * 120, 1};
  const std::array<float, 3> per{0.31f, -0.17f, 0};
  std::vector<uint8_t> whole(kWidth + kCoverageSlack, 0), plain = whole, pieces = whole;
  AddCoverage(whole.data(), 0, 200, at, per);
  detail::PlainAddCoverage(plain.data(), 0, 200, at, per);
  AddCoverage(pieces.data(), 0, 37, at, per);
  AddCoverage(pieces.data(), 37, 101, at, per);
  AddCoverage(pieces.data(), 101, 200, at, per);
  EXPECT_EQ(pieces, whole);
  for (int x = 0; x < kWidth; ++x) EXPECT_LE(std::abs(whole[x] - plain[x]), 1) << "pixel " << x;
  EXPECT_EQ(whole[18], 0);
  EXPECT_EQ(whole[60], 255);
  EXPECT_EQ(whole[200], 0) << "past the run";
  // Twice over a whole pixel stays whole.
  AddCoverage(whole.data(), 60, 61, at, per);
  EXPECT_EQ(whole[60], 255);
}

}  // namespace
