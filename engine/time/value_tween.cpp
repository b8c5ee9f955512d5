/*
 * Startup fixes the endpoints once and ApplyAt then turns elapsed time into floats passed to
 * `set`, so Startup has to run first. The plain tween eases between two values. The shake draws
 * all its random offsets at startup and only interpolates them afterwards, so the same time gives
 * the same pose.
 */
#include "engine/time/value_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/math.h"

namespace engine::detail {

void ValueTween::Startup() {
  if (get) get(from);
  if (!shortestAngles) return;
  for (int i = 0; i < count; ++i) {
    // From 350 to 10, fmod gives -340, which becomes +20, so `to` ends at 370 and the turn crosses
    // zero instead of sweeping back.
    float diff = std::fmod(to[i] - from[i], 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    to[i] = from[i] + diff;
  }
}

void ValueTween::ApplyAt(double t, int loop) {
  double p = duration > 0 ? t / duration : 1;
  // Odd loops run backwards; progress is mirrored before easing, so the way back retraces the same
  // curve.
  if (loopKind == LoopKind::Yoyo && loop % 2 == 1) p = 1 - p;
  const float e = Evaluate(ease, static_cast<float>(p));
  float v[4];
  for (int i = 0; i < count; ++i) v[i] = Lerp(from[i], to[i], e);
  if (set) set(v);
}

void ShakeTween::Startup() {
  count = 3;
  if (get) get(from);
  // At least two points: one real offset and the closing zero.
  const int shakes = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  m_points.clear();
  constexpr float kDeg = 3.14159265358979323846f / 180.0f;
  float angle = m_random.Range(0.0f, 360.0f);
  for (int i = 0; i < shakes; ++i) {
    if (i == shakes - 1) {
      m_points.push_back({0, 0, 0});
      break;
    }
    // With five shakes the fading strengths are 5/5, 4/5, 3/5 and 2/5, then the zero point.
    const float s = fadeOut ? strength * static_cast<float>(shakes - i) / static_cast<float>(shakes) : strength;
    // Each shake turns away from the last by up to `randomness` degrees, mostly to the far side.
    angle += 180.0f + m_random.Range(-randomness, randomness);
    const float z = m_random.Range(-1.0f, 1.0f);
    m_points.push_back({std::cos(angle * kDeg) * s, std::sin(angle * kDeg) * s, z * s});
  }
}

void ShakeTween::ApplyAt(double t, int) {
  if (m_points.empty()) return;
  const double p = duration > 0 ? std::clamp(t / duration, 0.0, 1.0) : 1;
  // With five points, p = 0.5 gives pos 2.5: halfway from point 1 to point 2. The first segment
  // starts from zero offset.
  const double pos = p * static_cast<double>(m_points.size());
  const size_t i = std::min(static_cast<size_t>(pos), m_points.size() - 1);
  const float f = static_cast<float>(pos - static_cast<double>(i));
  const std::array<float, 3> zero{0, 0, 0};
  const std::array<float, 3>& a = i == 0 ? zero : m_points[i - 1];
  const std::array<float, 3>& b = m_points[i];
  float v[3];
  for (int k = 0; k < 3; ++k) v[k] = from[k] + Lerp(a[k], b[k], p >= 1 ? 1.0f : f);
  // Ends exactly on the start value, free of rounding.
  if (p >= 1)
    for (int k = 0; k < 3; ++k) v[k] = from[k];
  if (set) set(v);
}

}  // namespace engine::detail
