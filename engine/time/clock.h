#pragma once
// The one clock of the app: advanced once per frame by the frame's delta.
//
// The window app feeds it real time (capped, so a stall does not skip animations); the headless
// harness steps exactly 1/60 s. Nothing else reads the wall clock, except the date service.
#include <cstdint>

namespace engine {

class Clock {
 public:
  static constexpr double kMaxDelta = 0.1;

  double Time() const { return m_time; }
  // Frames begun so far; items created in frame N start running in frame N + 1.
  uint64_t Frame() const { return m_frame; }
  void BeginFrame(double delta) {
    m_time += delta;
    ++m_frame;
  }

 private:
  double m_time = 0;
  uint64_t m_frame = 0;
};

}  // namespace engine
