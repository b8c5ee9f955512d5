#pragma once
// Internals of the scheduler: one scheduled item (a tween, a sequence or a delayed call).
// Users hold engine::Tween / engine::Sequence handles instead (tween.h).
//
// Rules of an item:
// - It waits out its delay, then (for a value tween) reads its start value, then runs for its
//   duration times its loops. Time left over when a delay or a part ends goes on into what follows
//   in the same step, so nothing finishes a frame late.
// - It is advanced only in frames after the one it was created in: an item created at clock time T
//   has run exactly (now - T) seconds.
// - It dies, without completing, when one of its links (its target object and component, or the
//   owner of a value tween or delayed call) is destroyed, or when killed. Completion callbacks run
//   only when it completes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/time/ease.h"

namespace engine::detail {

inline constexpr double kTimeEpsilon = 1e-6;

enum class LoopKind { Restart, Yoyo };

class TimerItem {
 public:
  virtual ~TimerItem() = default;

  // Advances by dt seconds; returns the time it did not use (>= 0) once complete, else -1.
  double Advance(double dt);
  // Total length: delay plus duration times loops (infinite loops: a huge number).
  double TotalLength() const;
  bool LinksAlive() const;
  void Kill() { m_killed = true; }
  bool Finished() const { return m_killed || m_completed; }
  // Runs again from the start of its delay, keeping the start value it read (a restarting loop
  // of the sequence it is part of).
  void Restart() {
    m_completed = false;
    m_delayElapsed = 0;
    m_position = 0;
  }

  HandleId target;              // the object Kill/IsTweening refer to; may be null
  std::vector<HandleId> links;  // the item dies with any of these
  HandleId invokeOwner;         // a delayed call's component, for CancelInvoke
  uint64_t createdFrame = 0;
  bool inSequence = false;

  float delay = 0;
  float duration = 0;
  int loops = 1;  // -1: endless
  LoopKind loopKind = LoopKind::Restart;
  Ease ease = kDefaultEase;
  std::function<void()> onComplete, onUpdate;

 protected:
  // Reads the start value (first start only).
  virtual void Startup() {}
  // Shows the state at loop-local time `t` (0..duration) of loop `loop`.
  virtual void ApplyAt(double t, int loop) = 0;
  // The time line of loop `loop` was passed from `from` to `to` (a sequence runs its parts).
  virtual void Passed(double /*from*/, double /*to*/, int /*loop*/) {}
  // A new loop begins (a sequence starts its parts again).
  virtual void LoopRestarted(int /*loop*/) {}

  bool m_killed = false;
  bool m_completed = false;
  bool m_started = false;
  double m_delayElapsed = 0;
  double m_position = 0;  // time run after the delay, over all loops
};

// A delayed call: a duration and a completion.
class DelayedCall final : public TimerItem {
 protected:
  void ApplyAt(double, int) override {}
};

}  // namespace engine::detail
