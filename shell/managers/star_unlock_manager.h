#pragma once
// The five-star panel of a practice scene: shows a level's stars and flies a new one in.
//
//   if (CStarUnlockManager* stars = CStarUnlockManager::Instance()) stars->SetUnlockStar(3);
//
// Children: 0..4 the star slots (each slot's child 0 is its star picture), 5 the particle trail.
// Instance() finds the scene's panel by type; without one it logs
// "CStarUnlockManager - Instance error" and returns null.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CStarUnlockManager final : public engine::Component {
 public:
  static CStarUnlockManager* Instance();

  void SetUnlockStar(int nUnlockCount);
  // Flies star nUnlockCount (1..5) into its slot; CompleteCallback comes 1.3 s later. Two flights
  // may overlap, each calling its own callback; an index outside 1..5 calls back at once.
  void PlayUnlockAnimation(int nUnlockCount, std::function<void()> CompleteCallback);

  std::string_view TypeName() const override { return "CStarUnlockManager"; }

 private:
  void ParticlaAnimationEnd();

  static engine::Ref<CStarUnlockManager> m_StarUnlockManager;
};
