#pragma once
// Internals: a tween of up to four floats between a start value read when it starts and an end
// value, and a shake about the start value.
#include <array>
#include <functional>
#include <vector>

#include "engine/platform/random.h"
#include "engine/time/timer_item.h"

namespace engine::detail {

class ValueTween : public TimerItem {
 public:
  int count = 1;
  float from[4] = {0, 0, 0, 0};
  float to[4] = {0, 0, 0, 0};
  // Rotations the short way: the end angle is moved by whole turns to within 180 degrees.
  bool shortestAngles = false;
  std::function<void(float*)> get;
  std::function<void(const float*)> set;

 protected:
  void Startup() override;
  void ApplyAt(double t, int loop) override;
};

class ShakeTween final : public ValueTween {
 public:
  explicit ShakeTween(Random& random) : m_random(random) {}
  float strength = 1;
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;

 protected:
  void Startup() override;
  void ApplyAt(double t, int loop) override;

 private:
  Random& m_random;                            // not owned: the engine's effects stream
  std::vector<std::array<float, 3>> m_points;  // offsets at each shake, the last one zero
};

}  // namespace engine::detail
