#pragma once
// The circle or cross that marks a judged choice: it rises over the choices and fades, and the
// scene's input lock holds the level's buttons while it plays.
//
//   drills::MaruBatuAnimationStart(*panel.GetChildAt({2, 6}), true);               // a right choice
//   drills::MaruBatuAnimationStart(mark, false, [this] { ShowHint(); });           // the hint after it
//
// The mark's image shows kMaruPicture (right) or kBatuPicture (wrong). At once the scene
// controller's lock (on "EventScript") is set and the mark stands at local (0, 100, 0), white and
// transparent; over 0.2 s its world y goes to 150 while it fades in; it holds until 0.6 s; over
// the next 0.2 s its world y goes to 0 while it fades out. At 0.8 s the lock is released and
// `onEnd` runs. The eases are the default. A mark started while another still plays takes over:
// the earlier one's end never comes. A star flight started with the same answer holds the same
// lock; whichever ends first releases it.
#include <functional>

#include "engine/scene/scene_object.h"

namespace drills {

inline constexpr const char* kMaruPicture = "Object/circle";
inline constexpr const char* kBatuPicture = "Object/cross";
inline constexpr float kAnswerMarkSeconds = 0.8f;

void MaruBatuAnimationStart(engine::SceneObject& mark, bool bMaru, std::function<void()> onEnd = {});

}  // namespace drills
