#pragma once
// Tweens, sequences and delayed calls on the engine clock.
//
//   engine::Tween::MoveX(curtain, 0, 0.7f).SetEase(engine::Ease::InOutQuint);
//   engine::Tween::Fade(title, 1, 0.5f).SetDelay(0.7f).OnComplete(engine::GuardedCall(*this, &CTitle::Done));
//   engine::Sequence s = engine::Tween::NewSequence(*this);
//   s.Append(engine::Tween::Scale(button, {0.9f, 0.9f, 0}, 0.1f)).AppendInterval(0.1f)
//    .AppendCallback([this] { Next(); });
//
// Rules (tested in tests/engine/tween_test.cpp):
// - A tween starts running in the frame after it is created; it then waits out its delay, reads
//   its start value at the moment the delay ends (not when it was created), and runs.
// - Time left over when a delay or a sequence's part ends carries into what follows.
// - The target of a tween is the object it changes; it dies with that object, and with nothing
//   else, without completing. A sequence's target is the object given to NewSequence.
// - Callbacks are plain callables: one into a component that may be gone before it runs is made
//   with engine::GuardedCall (guarded_call.h), which holds the one rule for callbacks.
// - Killing never runs the completion callback.
// - Two tweens driving one property at once: each writes the property every frame it runs, in
//   the order the tweens were created, so the one created later wins while both run, and the
//   earlier one takes over again when the later one ends. (Callers that hide or show an object
//   that may still be bouncing kill its tweens first.)
// - IsTweening(object) is true while a tween or sequence targeting exactly that object is
//   scheduled, also during its delay; tweens of its children do not count.
// - The default ease is out-quad.
#include <functional>
#include <memory>

#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "engine/time/ease.h"

namespace engine {

class SceneObject;
class Component;
class Image;
class Text;
class CanvasGroup;
class AudioSource;

namespace detail {
class TimerItem;
class SequenceItem;
}  // namespace detail

enum class LoopType { Restart, Yoyo };
enum class RotateMode { Fast, FastBeyond360 };

class Sequence;

class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops < 0: endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  void Kill();
  explicit operator bool() const { return m_item != nullptr; }

  // Move in world space and in local space.
  static Tween Move(SceneObject& o, Vec3 to, float seconds);
  static Tween MoveX(SceneObject& o, float to, float seconds);
  static Tween MoveY(SceneObject& o, float to, float seconds);
  static Tween LocalMove(SceneObject& o, Vec3 to, float seconds);
  static Tween LocalMoveX(SceneObject& o, float to, float seconds);
  static Tween LocalMoveY(SceneObject& o, float to, float seconds);
  static Tween Scale(SceneObject& o, Vec3 to, float seconds);
  // Local Euler angles; Fast turns each axis the short way, FastBeyond360 the whole way.
  static Tween Rotate(SceneObject& o, Vec3 to, float seconds, RotateMode mode = RotateMode::Fast);
  // The rect's size delta.
  static Tween Size(SceneObject& o, Vec2 to, float seconds);
  static Tween Fade(Image& image, float alpha, float seconds);
  static Tween Fade(Text& text, float alpha, float seconds);
  static Tween Fade(CanvasGroup& group, float alpha, float seconds);
  static Tween Fade(AudioSource& source, float volume, float seconds);
  static Tween ColorTo(Image& image, Color to, float seconds);
  static Tween ColorTo(Text& text, Color to, float seconds);
  static Tween FillAmount(Image& image, float to, float seconds);
  // A float from `from` to `to`, handed to `setter` at every step after the first frame; dies
  // with `link`.
  static Tween Value(float from, float to, float seconds, std::function<void(float)> setter, const Tracked& link);
  // Shakes the local scale about its start value, coming back to it at the end. Strength is the
  // largest offset, vibrato the shakes per second, randomness (0..180 degrees) how far each shake's
  // direction may turn from the last. Directions come from the effects random stream.
  static Tween ShakeScale(SceneObject& o, float seconds, float strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
  static Sequence NewSequence(SceneObject& target);
  // A callable after `seconds`, unless `link` dies first.
  static Tween DelayedCall(float seconds, std::function<void()> callback, const Tracked& link);

  static void KillTarget(const SceneObject& target);
  static bool IsTweening(const SceneObject& target);

  // Internal: the scheduled item behind the handle.
  static Tween FromItem(std::shared_ptr<detail::TimerItem> item);
  const std::shared_ptr<detail::TimerItem>& Internal() const { return m_item; }

 protected:
  friend class Sequence;
  explicit Tween(std::shared_ptr<detail::TimerItem> item) : m_item(std::move(item)) {}
  std::shared_ptr<detail::TimerItem> m_item;
};

// A time line of tweens and callbacks, played as one tween.
class Sequence : public Tween {
 public:
  Sequence() = default;
  // After everything so far.
  Sequence& Append(Tween tween);
  // At the start of the last appended part.
  Sequence& Join(Tween tween);
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  friend class Tween;
  explicit Sequence(std::shared_ptr<detail::SequenceItem> item);
  detail::SequenceItem& Item() const;
};

}  // namespace engine
