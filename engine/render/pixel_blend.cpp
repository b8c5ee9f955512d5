#include "engine/render/pixel_blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

// a * b / 255, rounded as cairo rounds (exact for every pair of bytes).
inline uint32_t Times(uint32_t a, uint32_t b) {
  const uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// p's channels times `by`, for one pixel.
inline uint32_t Scaled(uint32_t p, uint32_t by) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) out |= Times((p >> shift) & 255, by) << shift;
  return out;
}

// s over d, for one pixel.
inline uint32_t Over(uint32_t s, uint32_t d) {
  const uint32_t keep = 255 - (s >> 24);
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) out |= (((s >> shift) & 255) + Times((d >> shift) & 255, keep)) << shift;
  return out;
}

#if defined(__x86_64__)
// Two pixels' channels a 16-bit lane each, as in `Times` above.
inline __m128i Times(__m128i a, __m128i b) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
inline __m128i Over(__m128i s, __m128i d) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  return _mm_add_epi16(s, Times(d, _mm_xor_si128(alpha, _mm_set1_epi16(255))));
}
// Four pixels: s (two pixels a half) over the four at `dst`.
inline void Over4(uint32_t* dst, __m128i sLow, __m128i sHigh) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  const __m128i low = Over(sLow, _mm_unpacklo_epi8(d, zero)), high = Over(sHigh, _mm_unpackhi_epi8(d, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(low, high));
}

// The same eight pixels at a time where the processor has AVX2 (each 128-bit half as above).
__attribute__((target("avx2"))) inline __m256i Times8(__m256i a, __m256i b) {
  const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}
__attribute__((target("avx2"))) inline __m256i Over8(__m256i s, __m256i d) {
  const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
  return _mm256_add_epi16(s, Times8(d, _mm256_xor_si256(alpha, _mm256_set1_epi16(255))));
}
// Eight pixels: s (pixels 0, 1, 4, 5 in `sLow`, 2, 3, 6, 7 in `sHigh`) over the eight at `dst`.
__attribute__((target("avx2"))) inline void Over8(uint32_t* dst, __m256i sLow, __m256i sHigh) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
  const __m256i low = Over8(sLow, _mm256_unpacklo_epi8(d, zero)), high = Over8(sHigh, _mm256_unpackhi_epi8(d, zero));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_packus_epi16(low, high));
}

// How many pixels from the start the AVX2 kernels did (a multiple of 8).
__attribute__((target("avx2"))) int OverSolid8(uint32_t* dst, const uint8_t* mask, int n, uint32_t colour) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i c = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), zero);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    long long eight;
    std::memcpy(&eight, mask + i, 8);
    if (eight == 0) continue;
    __m128i m = _mm_cvtsi64_si128(eight);
    m = _mm_unpacklo_epi8(m, m);
    const __m256i each = _mm256_setr_m128i(_mm_unpacklo_epi16(m, m), _mm_unpackhi_epi16(m, m));
    Over8(dst + i, Times8(c, _mm256_unpacklo_epi8(each, zero)), Times8(c, _mm256_unpackhi_epi8(each, zero)));
  }
  return i;
}

// FadeRow eight pixels at a time, sixteen a turn so that two run side by side (the last few through
// the same instructions, into a scratch).
__attribute__((target("avx2"))) inline __m128i Fade8(__m256 x, __m256 across, __m256 high, __m256 by) {
  // A square of 0 gives a distance of 0 (its inverse root is infinite: kept finite).
  const __m256 square = _mm256_max_ps(_mm256_add_ps(_mm256_mul_ps(x, x), across), _mm256_set1_ps(1e-12f));
  const __m256 distance = _mm256_mul_ps(square, _mm256_rsqrt_ps(square));
  const __m256 v = _mm256_min_ps(_mm256_max_ps(_mm256_sub_ps(high, _mm256_mul_ps(distance, by)), _mm256_setzero_ps()),
                                 _mm256_set1_ps(255.5f));
  const __m256i whole = _mm256_cvttps_epi32(v);
  return _mm_packus_epi32(_mm256_castsi256_si128(whole), _mm256_extracti128_si256(whole, 1));
}

__attribute__((target("avx2"))) void FadeRow8(uint8_t* out, int n, float dx, float dy, float scale, float top) {
  const __m256 across = _mm256_set1_ps(dy * dy), high = _mm256_set1_ps(top), by = _mm256_set1_ps(scale);
  const __m256 eight = _mm256_set1_ps(8), sixteen = _mm256_set1_ps(16);
  __m256 x = _mm256_add_ps(_mm256_set1_ps(dx), _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7));
  int i = 0;
  for (; i + 16 <= n; i += 16, x = _mm256_add_ps(x, sixteen)) {
    const __m128i words = Fade8(x, across, high, by), more = Fade8(_mm256_add_ps(x, eight), across, high, by);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(words, more));
  }
  for (; i < n; i += 8, x = _mm256_add_ps(x, eight)) {
    const __m128i words = Fade8(x, across, high, by);
    uint8_t bytes[16];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), _mm_packus_epi16(words, words));
    std::memcpy(out + i, bytes, static_cast<size_t>(std::min(8, n - i)));
  }
}

const bool kAvx2 = __builtin_cpu_supports("avx2");
#endif

}  // namespace

void OverSolid(uint32_t* dst, const uint8_t* mask, int n, uint32_t colour) {
  int i = 0;
#if defined(__x86_64__)
  if (kAvx2) i = OverSolid8(dst, mask, n, colour);
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(colour)), zero);
  const __m128i c = _mm_unpacklo_epi64(one, one);
  for (; i + 4 <= n; i += 4) {
    int four;
    std::memcpy(&four, mask + i, 4);
    if (four == 0) continue;
    __m128i m = _mm_cvtsi32_si128(four);
    m = _mm_unpacklo_epi8(m, m);
    m = _mm_unpacklo_epi16(m, m);  // each pixel's coverage in its four channels
    Over4(dst + i, Times(c, _mm_unpacklo_epi8(m, zero)), Times(c, _mm_unpackhi_epi8(m, zero)));
  }
#endif
  for (; i < n; ++i)
    if (mask[i]) dst[i] = Over(Scaled(colour, mask[i]), dst[i]);
}

void FadeRow(uint8_t* out, int n, float dx, float dy, float reach, float alpha) {
  // alpha * (1 - distance / reach) in bytes, rounded: top - distance * scale, truncated.
  const float top = alpha * 255 + 0.5f, scale = alpha * 255 / reach;
#if defined(__x86_64__)
  // Every pixel goes through the same instructions, wherever its row starts: a region of a frame
  // then shows what the whole frame does.
  if (kAvx2) {
    FadeRow8(out, n, dx, dy, scale, top);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const float x = dx + static_cast<float>(i);
    const float square = std::max(x * x + dy * dy, 1e-12f);
    const float distance = square * _mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(square)));
    out[i] = static_cast<uint8_t>(std::min(std::max(top - distance * scale, 0.0f), 255.5f));
  }
#else
  for (int i = 0; i < n; ++i) {
    const float x = dx + static_cast<float>(i);
    out[i] = static_cast<uint8_t>(std::min(std::max(top - std::sqrt(x * x + dy * dy) * scale, 0.0f), 255.5f));
  }
#endif
}

}  // namespace engine
