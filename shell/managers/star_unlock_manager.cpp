// The star panel: stars shown by scale, a new star flown in from below with a particle trail.
#include "shell/managers/star_unlock_manager.h"

#include <cmath>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/time/tween.h"
#include "engine/ui/particle_system.h"
#include "shell/managers/component_lookup.h"
#include "shell/managers/manager_instance.h"

engine::Ref<CStarUnlockManager> CStarUnlockManager::m_StarUnlockManager;

namespace {

constexpr int kStarCount = 5;
constexpr int kParticleChild = 5;
constexpr const char* kWho = "CStarUnlockManager";

}  // namespace

CStarUnlockManager* CStarUnlockManager::Instance() {
  return shell::SceneInstance(m_StarUnlockManager, [] { engine::LogInfo("CStarUnlockManager - Instance error"); });
}

void CStarUnlockManager::SetUnlockStar(int nUnlockCount) {
  for (int i = 0; i < kStarCount; ++i) {
    if (engine::SceneObject* star = Object().GetChildAt({i, 0}, kWho))
      star->SetLocalScale(i < nUnlockCount ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 0});
  }
}

void CStarUnlockManager::PlayUnlockAnimation(int nUnlockCount, std::function<void()> CompleteCallback) {
  engine::SceneObject* slot = nullptr;
  if (nUnlockCount < 1 || nUnlockCount > kStarCount) {
    engine::LogError("CStarUnlockManager: no star " + std::to_string(nUnlockCount) + " to fly in");
  } else {
    slot = Object().GetChildAt({nUnlockCount - 1}, kWho);
  }
  engine::SceneObject* star = slot ? slot->GetChildAt({0}, kWho) : nullptr;
  if (!star) {
    // The caller holds input until its callback: release it even when nothing can fly.
    if (CompleteCallback) CompleteCallback();
    return;
  }

  // Start below the slot at the panel's own x = 0. A full turn reads back as no turn, so every
  // flight spins once, also a second flight of the same star.
  star->SetLocalPosition({-slot->LocalPosition().x, -550, 1});
  star->SetLocalEulerAngles({0, 0, std::fmod(star->LocalEulerAngles().z, 360.0f)});
  const float landingX = star->Position().x;

  engine::Tween::Scale(*star, {10, 10, 10}, 0.5f).SetEase(engine::Ease::InOutQuart);
  engine::Tween::Rotate(*star, {0, 0, 360}, 1.6f, engine::RotateMode::FastBeyond360);
  engine::Tween::LocalMove(*star, {0, 0, 0}, 0.7f).SetDelay(0.5f).SetEase(engine::Ease::InOutQuad);
  engine::Tween::Scale(*star, {1, 1, 1}, 0.8f)
      .SetDelay(0.5f)
      .SetEase(engine::Ease::InOutQuint)
      .OnComplete([callback = std::move(CompleteCallback)] {
        if (callback) callback();
      });

  engine::SceneObject* particle = Object().GetChildAt({kParticleChild}, kWho);
  if (!particle) return;
  // One trail: a newer flight takes it over, so an older flight's end cannot stop it mid-flight.
  engine::Tween::KillTarget(*particle);
  particle->SetLocalScale({1, 1, 1});
  particle->SetLocalPosition({0, -550, 600});
  engine::Tween::LocalMove(*particle, {landingX, 0, 600}, 0.7f)
      .SetDelay(0.5f)
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete([this] { ParticlaAnimationEnd(); });
  if (auto* effect = shell::Need<engine::ParticleSystem>(particle, kWho, "ParticleSystem")) effect->Play();
}

void CStarUnlockManager::ParticlaAnimationEnd() {
  engine::SceneObject* particle = Object().GetChildAt({kParticleChild}, kWho);
  if (!particle) return;
  if (auto* effect = shell::Need<engine::ParticleSystem>(particle, kWho, "ParticleSystem")) effect->Stop();
  particle->SetLocalScale({0, 0, 0});
}
