/*
 * Plays the mark as one tween sequence on its object, with the scene's input lock set before it
 * and released by its last callback.
 */
#include "drills/common/answer_mark.h"

#include "engine/scene/engine.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "framework/practice_scene_controller.h"

namespace drills {
namespace {

framework::PracticeSceneController* Controller(engine::SceneObject& mark) {
  engine::SceneObject* o = mark.World().GetObject("EventScript", mark.Name());
  return o ? o->GetComponent<framework::PracticeSceneController>() : nullptr;
}

void SetLock(engine::SceneObject& mark, bool on) {
  if (framework::PracticeSceneController* controller = Controller(mark)) controller->SetIsAnimation(on);
}

}  // namespace

// A mark without an Image returns before the lock is set, and onEnd is not called.
void MaruBatuAnimationStart(engine::SceneObject& mark, bool bMaru, std::function<void()> onEnd) {
  auto* image = mark.GetComponent<engine::Image>();
  if (!image) return;
  image->SetSprite(bMaru ? kMaruPicture : kBatuPicture);
  engine::Tween::KillTarget(mark);
  SetLock(mark, true);
  mark.SetLocalPosition({0, 100, 0});
  image->SetColor({1, 1, 1, 0});
  // 0.2 + 0.4 + 0.2 gives the 0.8 of kAnswerMarkSeconds; change them together.
  constexpr float kPart = 0.2f, kHold = 0.4f;
  engine::Sequence s = engine::Tween::NewSequence(mark);
  s.Append(engine::Tween::MoveY(mark, 150, kPart)).Join(engine::Tween::Fade(*image, 1, kPart));
  s.AppendInterval(kHold);
  s.Append(engine::Tween::MoveY(mark, 0, kPart)).Join(engine::Tween::Fade(*image, 0, kPart));
  engine::Ref<engine::SceneObject> held(&mark);
  s.AppendCallback([held, onEnd = std::move(onEnd)] {
    // Unlocks before onEnd, so a lock that onEnd sets itself is not cleared here.
    if (engine::SceneObject* m = held.Get()) SetLock(*m, false);
    if (onEnd) onEnd();
  });
}

}  // namespace drills
