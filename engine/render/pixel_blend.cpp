#include "engine/render/pixel_blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

// A colour's share as the 15-bit weight the blend takes (1 gives the colour itself).
constexpr float kWhole = 32767;

// A layer's rays, then the glow over them, as the shares of the two colours a pixel takes: the
// rays keep what the glow leaves.
void PlainShares(const LightRow& l, int layer, int x, bool glow, float& ray, float& lit) {
  const float dx = static_cast<float>(x) + (0.5f - l.centreX);
  const float distance = std::sqrt(dx * dx + l.dy * l.dy);
  lit = glow ? std::max(l.glowAlpha - distance * l.glowFall, 0.0f) : 0;
  ray = (layer == 0 ? l.cover : l.upperCover)[x] * std::max(l.rayAlpha / 255 - distance * (l.rayFall / 255), 0.0f) *
        (1 - lit);
}

// A channel moved towards `to` by a 15-bit weight, rounded (the blend's own arithmetic).
int Towards(int from, int to, int weight) { return ((to - from) * weight + (1 << 14)) >> 15; }

void PlainRun(uint32_t* row, const LightRow& l, int x0, int x1, bool glow) {
  for (int x = x0; x < x1; ++x) {
    for (int layer = 0; layer < (l.upperCover ? 2 : 1); ++layer) {
      float rayShare, glowShare;
      PlainShares(l, layer, x, glow, rayShare, glowShare);
      const int ray = static_cast<int>(std::lrint(rayShare * kWhole)),
                lit = static_cast<int>(std::lrint(glowShare * kWhole));
      if (ray == 0 && lit == 0) continue;
      uint32_t out = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const int d = (row[x] >> shift) & 255;
        const int r = shift == 24 ? 255 : (l.rayColour >> shift) & 255,
                  g = shift == 24 ? 255 : (l.glowColour >> shift) & 255;
        out |= static_cast<uint32_t>(std::clamp(d + Towards(d, r, ray) + Towards(d, g, lit), 0, 255)) << shift;
      }
      row[x] = out;
    }
  }
}

#if defined(__x86_64__)
#define SANSU4_FAST __attribute__((target("avx2,fma")))

// What every group of eight pixels of a row uses, set up once a row.
struct Fast {
  __m256i lanes, rayColour, glowColour;
  __m256 offset, across, rayAlpha, rayFall, glowAlpha, glowFall;
};

// A colour's channels as four 16-bit lanes (alpha 255), for two pixels in each half.
SANSU4_FAST inline __m256i Channels(uint32_t rgb) {
  const uint64_t b = rgb & 255, g = (rgb >> 8) & 255, r = (rgb >> 16) & 255;
  return _mm256_set1_epi64x(static_cast<long long>(255ull << 48 | r << 32 | g << 16 | b));
}

// Eight pixels (the halves' pixels 0, 1 in `low`, 2, 3 in `high`, as from unpacking) moved towards
// a colour by per-pixel 15-bit weights (eight 32-bit lanes).
SANSU4_FAST inline void Towards8(__m256i& low, __m256i& high, __m256i dLow, __m256i dHigh, __m256i colour,
                                 __m256i weights) {
  // Each pixel's weight in its four channels' lanes: within each half, pixels 0, 1 then 2, 3.
  const __m256i first = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5,  //
                                         0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
  const __m256i second = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13,  //
                                          8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
  low = _mm256_add_epi16(low, _mm256_mulhrs_epi16(_mm256_sub_epi16(colour, dLow), _mm256_shuffle_epi8(weights, first)));
  high = _mm256_add_epi16(high,
                          _mm256_mulhrs_epi16(_mm256_sub_epi16(colour, dHigh), _mm256_shuffle_epi8(weights, second)));
}

// Eight pixels from x (the first `left` of them, when `Tail`): each layer's rays, then the glow
// over them when `Glow`, as in PlainShares(); each layer over the one before, as if drawn after it.
template <int Layers, bool Glow, bool Tail>
SANSU4_FAST inline void Group(uint32_t* row, const Fast& k, const LightRow& l, int x, int left) {
  const uint8_t* covers[2] = {l.cover, l.upperCover};
  uint64_t covered[Layers];
  uint64_t any = 0;
  for (int j = 0; j < Layers; ++j) {
    std::memcpy(&covered[j], covers[j] + x, 8);
    if (Tail) covered[j] &= left >= 8 ? ~0ull : (1ull << (8 * left)) - 1;
    any |= covered[j];
  }
  if (!Glow && any == 0) return;
  const __m256i inside = Tail ? _mm256_cmpgt_epi32(_mm256_set1_epi32(left), k.lanes) : _mm256_set1_epi32(-1);
  const __m256 dx = _mm256_add_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), k.lanes)), k.offset);
  const __m256 distance = _mm256_sqrt_ps(_mm256_fmadd_ps(dx, dx, k.across));
  const __m256 fade = _mm256_max_ps(_mm256_fnmadd_ps(distance, k.rayFall, k.rayAlpha), _mm256_setzero_ps());
  const __m256 whole = _mm256_set1_ps(kWhole);
  __m256 lit = _mm256_setzero_ps();
  __m256i glowWeight = _mm256_setzero_si256();
  if (Glow) {
    lit = _mm256_max_ps(_mm256_fnmadd_ps(distance, k.glowFall, k.glowAlpha), _mm256_setzero_ps());
    glowWeight = _mm256_and_si256(_mm256_cvtps_epi32(_mm256_mul_ps(lit, whole)), inside);
  }
  int* at = reinterpret_cast<int*>(row + x);
  __m256i d = Tail ? _mm256_maskload_epi32(at, inside) : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  const __m256i zero = _mm256_setzero_si256();
  for (int j = 0; j < Layers; ++j) {
    if (!Glow && covered[j] == 0) continue;
    const __m256i dLow = _mm256_unpacklo_epi8(d, zero), dHigh = _mm256_unpackhi_epi8(d, zero);
    __m256i low = dLow, high = dHigh;
    if (covered[j] != 0) {
      const __m128i eight = _mm_cvtsi64_si128(static_cast<long long>(covered[j]));
      __m256 ray = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(eight)), fade);
      if (Glow) ray = _mm256_fnmadd_ps(ray, lit, ray);
      const __m256i rayWeight = _mm256_and_si256(_mm256_cvtps_epi32(_mm256_mul_ps(ray, whole)), inside);
      Towards8(low, high, dLow, dHigh, k.rayColour, rayWeight);
    }
    if (Glow) Towards8(low, high, dLow, dHigh, k.glowColour, glowWeight);
    d = _mm256_packus_epi16(low, high);
  }
  if (Tail)
    _mm256_maskstore_epi32(at, inside, d);
  else
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), d);
}

template <int Layers, bool Glow>
SANSU4_FAST inline void Run(uint32_t* row, const Fast& k, const LightRow& l, int x0, int x1) {
  int x = x0;
  for (; x + 8 <= x1; x += 8) Group<Layers, Glow, false>(row, k, l, x, 8);
  if (x < x1) Group<Layers, Glow, true>(row, k, l, x, x1 - x);
}

template <int Layers>
SANSU4_FAST void FastLight(uint32_t* row, const LightRow& l, const Span* spans, int count, Span glow) {
  Fast k;
  k.lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  k.rayColour = Channels(l.rayColour);
  k.glowColour = Channels(l.glowColour);
  k.offset = _mm256_set1_ps(0.5f - l.centreX);
  k.across = _mm256_set1_ps(l.dy * l.dy);
  k.rayAlpha = _mm256_set1_ps(l.rayAlpha / 255);
  k.rayFall = _mm256_set1_ps(l.rayFall / 255);
  k.glowAlpha = _mm256_set1_ps(l.glowAlpha);
  k.glowFall = _mm256_set1_ps(l.glowFall);
  for (int i = 0; i < count; ++i) {
    Run<Layers, false>(row, k, l, spans[i].x0, std::min(spans[i].x1, glow.x0));
    Run<Layers, false>(row, k, l, std::max(spans[i].x0, glow.x1), spans[i].x1);
  }
  Run<Layers, true>(row, k, l, glow.x0, glow.x1);
}

// A side's share of eight pixels at x: clamp(at + per * x, 0, 1).
SANSU4_FAST inline __m256 Share(__m256 per, __m256 x, __m256 at) {
  return _mm256_min_ps(_mm256_max_ps(_mm256_fmadd_ps(per, x, at), _mm256_setzero_ps()), _mm256_set1_ps(1));
}

SANSU4_FAST void FastCoverage(uint8_t* cover, int x0, int x1, const std::array<float, 3>& at,
                              const std::array<float, 3>& per) {
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256 bytes = _mm256_set1_ps(255);
  const __m256 at0 = _mm256_set1_ps(at[0]), at1 = _mm256_set1_ps(at[1]), at2 = _mm256_set1_ps(at[2]);
  const __m256 per0 = _mm256_set1_ps(per[0]), per1 = _mm256_set1_ps(per[1]), per2 = _mm256_set1_ps(per[2]);
  for (int x = x0; x < x1; x += 8) {
    const __m256 fx = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), lanes));
    const __m256 share = _mm256_mul_ps(_mm256_mul_ps(Share(per0, fx, at0), Share(per1, fx, at1)), Share(per2, fx, at2));
    __m256i v = _mm256_cvtps_epi32(_mm256_mul_ps(share, bytes));
    if (x1 - x < 8) v = _mm256_and_si256(v, _mm256_cmpgt_epi32(_mm256_set1_epi32(x1 - x), lanes));
    // Eight 32-bit lanes to eight bytes, in order.
    const __m256i words = _mm256_packus_epi32(v, v);
    const __m256i eight = _mm256_packus_epi16(words, words);
    const __m128i packed = _mm_unpacklo_epi32(_mm256_castsi256_si128(eight), _mm256_extracti128_si256(eight, 1));
    auto* p = reinterpret_cast<__m128i*>(cover + x);
    _mm_storel_epi64(p, _mm_adds_epu8(_mm_loadl_epi64(p), packed));
  }
}

const bool kFast = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#endif

}  // namespace

namespace detail {

void PlainBlendLight(uint32_t* row, const LightRow& l, const Span* spans, int count, Span glow) {
  // The spans' parts beside the glow, then the glow's (an empty run does nothing).
  for (int i = 0; i < count; ++i) {
    PlainRun(row, l, spans[i].x0, std::min(spans[i].x1, glow.x0), false);
    PlainRun(row, l, std::max(spans[i].x0, glow.x1), spans[i].x1, false);
  }
  PlainRun(row, l, glow.x0, glow.x1, true);
}

void PlainAddCoverage(uint8_t* cover, int x0, int x1, const std::array<float, 3>& at, const std::array<float, 3>& per) {
  for (int x = x0; x < x1; ++x) {
    const float fx = static_cast<float>(x);
    float share = 1;
    for (int i = 0; i < 3; ++i) share *= std::clamp(at[i] + per[i] * fx, 0.0f, 1.0f);
    cover[x] = static_cast<uint8_t>(std::min(255L, cover[x] + std::lrint(share * 255)));
  }
}

}  // namespace detail

void AddCoverage(uint8_t* cover, int x0, int x1, const std::array<float, 3>& at, const std::array<float, 3>& perPixel) {
#if defined(__x86_64__)
  if (kFast) return FastCoverage(cover, x0, x1, at, perPixel);
#endif
  detail::PlainAddCoverage(cover, x0, x1, at, perPixel);
}

void BlendLight(uint32_t* row, const LightRow& light, const Span* spans, int count, Span glow) {
#if defined(__x86_64__)
  if (kFast)
    return light.upperCover ? FastLight<2>(row, light, spans, count, glow)
                            : FastLight<1>(row, light, spans, count, glow);
#endif
  detail::PlainBlendLight(row, light, spans, count, glow);
}

}  // namespace engine
