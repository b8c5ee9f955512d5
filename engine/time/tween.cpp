/*
 * Builds the scheduled items behind the Tween and Sequence handles. A tween factory fills an item
 * with its duration, links and callbacks and puts it in the current engine's scheduler, which
 * advances it from a later frame on. The handle shares ownership of that item, so the chained
 * setters change it in place after it was scheduled. Adding a tween to a sequence moves its item
 * out of the scheduler and into the sequence, which then runs it.
 */
#include "engine/time/tween.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/time/sequence_item.h"
#include "engine/time/value_tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

using detail::TimerItem;
using detail::ValueTween;

namespace {

Engine& World() { return Engine::Current(); }

Tween Schedule(std::shared_ptr<TimerItem> item) {
  // Stamped with the current frame, so the scheduler skips the item until a later one and the
  // caller has time to chain SetDelay, SetEase and the rest.
  World().Timers().Add(item, World().Clock().Frame());
  return Tween::FromItem(std::move(item));
}

// A tween of `count` floats of a live object, read and written through its handle.
template <class T, class Get, class Set>
Tween Make(T& target, const SceneObject& targetObject, int count, const float* to, float seconds, Get get, Set set) {
  auto item = std::make_shared<ValueTween>();
  item->duration = seconds;
  item->target = targetObject.Id();
  // Either death ends the tween, as a component can be destroyed while its object lives on. For a
  // transform tween both ids are the same.
  item->links.push_back(targetObject.Id());
  item->links.push_back(target.Id());
  item->count = count;
  // Copied because `to` points at an array local to the caller.
  for (int i = 0; i < count; ++i) item->to[i] = to[i];
  // The closures outlive this call, so they hold a handle and look the target up at each step;
  // once it is gone they do nothing.
  Ref<T> ref(&target);
  item->get = [ref, get](float* out) {
    if (T* t = ref.Get()) get(*t, out);
  };
  item->set = [ref, set](const float* v) {
    if (T* t = ref.Get()) set(*t, v);
  };
  return Schedule(std::move(item));
}

// Wraps a scalar getter and setter as the one-float case of Make. Callers name T explicitly, since
// it cannot be deduced from a lambda passed for a function pointer.
template <class T>
Tween Make1(T& target, const SceneObject& o, float to, float seconds, float (*get)(const T&), void (*set)(T&, float)) {
  const float values[1] = {to};
  return Make(
      target, o, 1, values, seconds, [get](const T& t, float* out) { out[0] = get(t); },
      [set](T& t, const float* v) { set(t, v[0]); });
}

}  // namespace

Tween Tween::FromItem(std::shared_ptr<detail::TimerItem> item) { return Tween(std::move(item)); }

Tween& Tween::SetEase(Ease ease) {
  // An empty handle, as the default constructor makes it, ignores this and the other setters.
  if (m_item) m_item->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (m_item) m_item->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (m_item) {
    // Zero is taken as one run; a negative count is kept and means endless.
    m_item->loops = loops == 0 ? 1 : loops;
    m_item->loopKind = type == LoopType::Yoyo ? detail::LoopKind::Yoyo : detail::LoopKind::Restart;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (m_item) m_item->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (m_item) m_item->onUpdate = std::move(callback);
  return *this;
}

void Tween::Kill() {
  if (m_item) m_item->Kill();
}

// --- transforms --------------------------------------------------------------------------------------

namespace {

using Vec3Get = Vec3 (SceneObject::*)() const;
using Vec3Set = void (SceneObject::*)(Vec3);
using Vec2Get = Vec2 (SceneObject::*)() const;
using Vec2Set = void (SceneObject::*)(Vec2);

// Takes the property as a pair of member pointers, so positions, scale and angles share this code.
// Each step writes all three axes, replacing whatever else was set on that property since the last
// step.
Tween Vec3Of(SceneObject& o, Vec3 to, float seconds, Vec3Get get, Vec3Set set) {
  const float v[3] = {to.x, to.y, to.z};
  return Make(
      o, o, 3, v, seconds,
      [get](const SceneObject& s, float* out) {
        const Vec3 p = (s.*get)();
        out[0] = p.x, out[1] = p.y, out[2] = p.z;
      },
      [set](SceneObject& s, const float* in) {
        (s.*set)({in[0], in[1], in[2]});
      });
}

Tween Vec2Of(SceneObject& o, Vec2 to, float seconds, Vec2Get get, Vec2Set set) {
  const float v[2] = {to.x, to.y};
  return Make(
      o, o, 2, v, seconds,
      [get](const SceneObject& s, float* out) {
        const Vec2 p = (s.*get)();
        out[0] = p.x, out[1] = p.y;
      },
      [set](SceneObject& s, const float* in) {
        (s.*set)({in[0], in[1]});
      });
}

// One axis (0 x, 1 y) of a position; the other axes keep whatever they hold at each step.
Tween AxisOf(SceneObject& o, int axis, float to, float seconds, Vec3Get get, Vec3Set set) {
  const float v[1] = {to};
  return Make(
      o, o, 1, v, seconds,
      [get, axis](const SceneObject& s, float* out) {
        const Vec3 p = (s.*get)();
        out[0] = axis == 0 ? p.x : p.y;
      },
      [get, set, axis](SceneObject& s, const float* in) {
        // Reads the whole vector back at each step, so MoveX and MoveY can run together on one
        // object: a step of the first changes x and keeps the y the second wrote.
        Vec3 p = (s.*get)();
        (axis == 0 ? p.x : p.y) = in[0];
        (s.*set)(p);
      });
}

}  // namespace

Tween Tween::Move(SceneObject& o, Vec3 to, float seconds) {
  return Vec3Of(o, to, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween Tween::MoveX(SceneObject& o, float to, float seconds) {
  return AxisOf(o, 0, to, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween Tween::MoveY(SceneObject& o, float to, float seconds) {
  return AxisOf(o, 1, to, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween Tween::LocalMove(SceneObject& o, Vec3 to, float seconds) {
  return Vec3Of(o, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween Tween::LocalMoveX(SceneObject& o, float to, float seconds) {
  return AxisOf(o, 0, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween Tween::LocalMoveY(SceneObject& o, float to, float seconds) {
  return AxisOf(o, 1, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween Tween::Scale(SceneObject& o, Vec3 to, float seconds) {
  return Vec3Of(o, to, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween Tween::Rotate(SceneObject& o, Vec3 to, float seconds, RotateMode mode) {
  Tween t = Vec3Of(o, to, seconds, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles);
  // The cast holds because Vec3Of goes through Make, which creates a ValueTween. The flag is set
  // in time, as the item has not run yet.
  static_cast<ValueTween&>(*t.m_item).shortestAngles = mode == RotateMode::Fast;
  return t;
}

Tween Tween::Size(SceneObject& o, Vec2 to, float seconds) {
  return Vec2Of(o, to, seconds, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta);
}

// --- graphics and sound --------------------------------------------------------------------------------

Tween Tween::Fade(Image& image, float alpha, float seconds) {
  return Make1<Image>(
      image, image.Object(), alpha, seconds, [](const Image& i) { return i.GetColor().a; },
      [](Image& i, float a) { i.SetAlpha(a); });
}

Tween Tween::Fade(Text& text, float alpha, float seconds) {
  return Make1<Text>(
      text, text.Object(), alpha, seconds, [](const Text& t) { return t.GetColor().a; },
      [](Text& t, float a) { t.SetAlpha(a); });
}

Tween Tween::Fade(CanvasGroup& group, float alpha, float seconds) {
  // The target is the group's object, not the group itself, so KillTarget on that object ends this
  // fade.
  return Make1<CanvasGroup>(
      group, group.Object(), alpha, seconds, [](const CanvasGroup& g) { return g.Alpha(); },
      [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Tween Tween::Fade(AudioSource& source, float volume, float seconds) {
  return Make1<AudioSource>(
      source, source.Object(), volume, seconds, [](const AudioSource& s) { return s.Volume(); },
      [](AudioSource& s, float v) { s.SetVolume(v); });
}

namespace {
template <class T>
Tween ColorOf(T& target, Color to, float seconds) {
  // Alpha is one of the four channels, so a Fade running on the same target drives the same value,
  // and the tween created later has the last word in a frame.
  const float v[4] = {to.r, to.g, to.b, to.a};
  return Make(
      target, target.Object(), 4, v, seconds,
      [](const T& t, float* out) {
        const Color c = t.GetColor();
        out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
      },
      [](T& t, const float* in) {
        t.SetColor({in[0], in[1], in[2], in[3]});
      });
}
}  // namespace

Tween Tween::ColorTo(Image& image, Color to, float seconds) { return ColorOf(image, to, seconds); }
Tween Tween::ColorTo(Text& text, Color to, float seconds) { return ColorOf(text, to, seconds); }

Tween Tween::FillAmount(Image& image, float to, float seconds) {
  return Make1<Image>(
      image, image.Object(), to, seconds, [](const Image& i) { return i.FillAmount(); },
      [](Image& i, float f) { i.SetFillAmount(f); });
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> setter, const Tracked& link) {
  auto item = std::make_shared<ValueTween>();
  item->duration = seconds;
  // With no target set, KillTarget and IsTweening do not find this tween; it ends early only
  // through its handle or the death of `link`.
  item->links.push_back(link.Id());
  item->count = 1;
  item->to[0] = to;
  item->get = [from](float* out) { out[0] = from; };
  item->set = [setter = std::move(setter)](const float* v) { setter(v[0]); };
  return Schedule(std::move(item));
}

Tween Tween::ShakeScale(SceneObject& o, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
  // Filled in by hand rather than by Make, because it has to be a ShakeTween, which takes the
  // effects random stream.
  auto item = std::make_shared<detail::ShakeTween>(World().EffectRandom());
  item->duration = seconds;
  item->target = o.Id();
  item->links.push_back(o.Id());
  item->strength = strength;
  item->vibrato = vibrato;
  item->randomness = randomness;
  item->fadeOut = fadeOut;
  item->ease = Ease::Linear;
  Ref<SceneObject> ref(&o);
  item->get = [ref](float* out) {
    if (SceneObject* s = ref.Get()) {
      const Vec3 v = s->LocalScale();
      out[0] = v.x, out[1] = v.y, out[2] = v.z;
    }
  };
  item->set = [ref](const float* v) {
    if (SceneObject* s = ref.Get()) s->SetLocalScale({v[0], v[1], v[2]});
  };
  return Schedule(std::move(item));
}

Tween Tween::DelayedCall(float seconds, std::function<void()> callback, const Tracked& link) {
  // The `detail::` is needed, since inside Tween the bare name is this function. The wait is the
  // item's duration, not its delay, so SetDelay on the handle adds to it: 0.5 s with a delay of
  // 0.2 s fires after 0.7 s.
  auto item = std::make_shared<detail::DelayedCall>();
  item->duration = seconds;
  item->links.push_back(link.Id());
  item->onComplete = std::move(callback);
  return Schedule(std::move(item));
}

Sequence Tween::NewSequence(SceneObject& target) {
  auto item = std::make_shared<detail::SequenceItem>();
  item->target = target.Id();
  item->links.push_back(target.Id());
  item->ease = Ease::Linear;
  // Added here instead of through Schedule, which returns a plain Tween. The sequence is still
  // empty at this point; parts added in the same frame are in place before it first runs.
  World().Timers().Add(item, World().Clock().Frame());
  return Sequence(std::move(item));
}

// Looks only at the scheduler's own list. A tween inside a sequence has left that list, so it is
// reached through the sequence's target, not its own.
void Tween::KillTarget(const SceneObject& target) { World().Timers().KillTarget(target.Id()); }
bool Tween::IsTweening(const SceneObject& target) { return World().Timers().IsTweening(target.Id()); }

// --- sequences --------------------------------------------------------------------------------------------

Sequence::Sequence(std::shared_ptr<detail::SequenceItem> item) : Tween(std::move(item)) {}

// Needs a non-empty handle, which the callers check first. The cast fits because the constructor
// accepts only a SequenceItem.
detail::SequenceItem& Sequence::Item() const { return static_cast<detail::SequenceItem&>(*m_item); }

namespace {
std::shared_ptr<TimerItem> Adopt(Tween& t) {
  std::shared_ptr<TimerItem> item = t.Internal();
  if (item) {
    // Without this the scheduler and the sequence would both advance the item, using up its time
    // twice over. `item` shares ownership, so the tween survives leaving the list.
    Engine::Current().Timers().Detach(item.get());
    item->inSequence = true;
  }
  return item;
}
}  // namespace

Sequence& Sequence::Append(Tween tween) {
  // A Sequence passed here is cut down to its Tween base, which still holds the same item, so
  // sequences can be nested.
  if (m_item) Item().Append(Adopt(tween));
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (m_item) Item().Join(Adopt(tween));
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  if (m_item) Item().Insert(at, Adopt(tween));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (m_item) Item().AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (m_item) Item().PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // Goes at the current end of the time line: after a 0.1 s tween and AppendInterval(0.1f) that is
  // about 0.2 s.
  if (m_item) Item().InsertCallback(static_cast<float>(Item().End()), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (m_item) Item().InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace engine
