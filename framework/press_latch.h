#pragma once
// The press flag one class of buttons shares in a scene: set by an accepted press, cleared when its
// action has run, so a class's buttons take one press at a time. Presses that come while it is
// set are dropped, not queued.
//
//   auto latch = std::make_shared<framework::PressLatch>();   // one per button class and scene
//   button.AddComponent<CMenu4_2ContentsSceneEasyModeButton>(latch);
namespace framework {

struct PressLatch {
  bool m_bIsAnimation = false;
};

}  // namespace framework
