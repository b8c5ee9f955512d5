#pragma once
// Internals: a sequence, a time line of parts (tweens, callbacks and gaps) played as one item.
//
// A part starts when the time line reaches its place and runs by the exact time the line moves on,
// so a part that ends mid-frame hands the rest of the frame to the next one. Parts at the same
// moment run in the order they were added. A restarting loop starts every part again from the
// start values it read on the first loop (back-and-forth loops restart as well).
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/timer_item.h"

namespace engine::detail {

class SequenceItem final : public TimerItem {
 public:
  void Append(std::shared_ptr<TimerItem> part);
  void Join(std::shared_ptr<TimerItem> part);
  void Insert(double at, std::shared_ptr<TimerItem> part);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  void InsertCallback(double at, std::function<void()> callback);
  // Where the next appended part goes.
  double End() const { return m_end; }

 protected:
  void Passed(double from, double to, int loop) override;
  void ApplyAt(double, int) override {}
  void LoopRestarted(int loop) override;

 private:
  struct Part {
    double at;
    std::shared_ptr<TimerItem> tween;  // or
    std::function<void()> callback;
    bool done = false;
  };
  void Add(Part part);

  std::vector<Part> m_parts;
  double m_end = 0;        // end of everything so far
  double m_lastStart = 0;  // start of the last appended part (Join)
};

}  // namespace engine::detail
