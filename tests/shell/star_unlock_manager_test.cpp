/*
 * Drives the star panel of the practice scene: setting the number of stars at once, and flying a
 * single star in with a particle trail and a callback at the end. Stars are numbered from 1 in the
 * calls, while their slots are children 0 to 4 of the panel; child 5 is the one trail that all
 * flights share. Times are stepped to the frame, so each end is checked just before and just after
 * it.
 */
#include "shell/managers/star_unlock_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/particle_system.h"
#include "practice_fixture.h"

namespace {

engine::SceneObject& Star(int slot) { return *CStarUnlockManager::Instance()->Object().Child(slot)->Child(0); }
bool TrailPlaying() {
  return CStarUnlockManager::Instance()->Object().Child(5)->GetComponent<engine::ParticleSystem>()->IsPlaying();
}
// Shown and Hidden test for exact scales, so a star caught between the two is neither.
bool Shown(int slot) { return Star(slot).LocalScale() == engine::Vec3{1, 1, 1}; }
bool Hidden(int slot) { return Star(slot).LocalScale() == engine::Vec3{0, 0, 0}; }

TEST(StarUnlockManager, SetUnlockStarShowsTheFirstStars) {
  struct Case {
    int count;
    int shown;
  };
  // 7 is held to the five slots and -1 to none. The cases share one scene, so -1 must also hide
  // the five stars that 7 left showing.
  const Case cases[] = {{0, 0}, {3, 3}, {5, 5}, {7, 5}, {-1, 0}};
  engine::Harness h;
  LoadPracticeScene(h);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    CStarUnlockManager::Instance()->SetUnlockStar(c.count);
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(slot < c.shown ? Shown(slot) : Hidden(slot)) << slot;
  }
}

TEST(StarUnlockManager, AFlightLandsAndCallsBackAfterOnePointThreeSeconds) {
  engine::Harness h;
  LoadPracticeScene(h);
  CStarUnlockManager::Instance()->SetUnlockStar(0);
  int calls = 0;
  CStarUnlockManager::Instance()->PlayUnlockAnimation(1, [&] { ++calls; });
  // The star jumps to its starting point, 550 below its slot, within the call itself.
  EXPECT_EQ(Star(0).LocalPosition().y, -550);
  EXPECT_TRUE(TrailPlaying());

  h.Wait(1.2 - engine::Harness::kFrame);
  EXPECT_TRUE(TrailPlaying());
  h.Frames(1);  // 1.2 s: the trail ends
  EXPECT_FALSE(TrailPlaying());
  EXPECT_EQ(CStarUnlockManager::Instance()->Object().Child(5)->LocalScale(), (engine::Vec3{0, 0, 0}));
  // Together with the steps before, this stops one frame short of 1.3 s, so the callback must not
  // have come yet.
  h.Wait(0.1 - engine::Harness::kFrame);
  EXPECT_EQ(calls, 0);
  h.Frames(1);  // 1.3 s
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Shown(0));
  EXPECT_EQ(Star(0).LocalPosition(), (engine::Vec3{0, 0, 0}));
  h.Wait(1);
  EXPECT_EQ(calls, 1);
}

TEST(StarUnlockManager, AStarThatCannotFlyStillCallsBack) {
  engine::Harness h;
  LoadPracticeScene(h);
  // Valid stars are 1 to 5; these lie just below, just above and far below. The callback comes
  // within the call, so a caller waiting for it is not left hanging.
  for (int index : {0, 6, -3}) {
    SCOPED_TRACE(index);
    int calls = 0;
    CStarUnlockManager::Instance()->PlayUnlockAnimation(index, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
  }
  EXPECT_TRUE(h.Log().Contains("CStarUnlockManager: no star 6 to fly in"));
}

TEST(StarUnlockManager, OverlappingFlightsEachLandAndCallBack) {
  engine::Harness h;
  LoadPracticeScene(h);
  CStarUnlockManager::Instance()->SetUnlockStar(0);
  // -1 stays if a callback never comes, and then fails the time checks.
  double first = -1, second = -1;
  const double start = h.Time();
  CStarUnlockManager::Instance()->PlayUnlockAnimation(1, [&] { first = h.Time() - start; });
  h.Wait(0.5);
  CStarUnlockManager::Instance()->PlayUnlockAnimation(2, [&] { second = h.Time() - start; });
  // The first trail would end at 1.2 s, the second ends at 0.5 + 1.2 = 1.7 s. The first flight
  // must not stop the shared trail at its own end.
  h.Wait(0.75);  // 1.25 s: the first flight's trail would have ended; the second flight owns it now
  EXPECT_TRUE(TrailPlaying());
  h.Wait(1);
  EXPECT_NEAR(first, 1.3, 1e-6);
  // 0.5 s of delay plus the 1.3 s of a flight; the overlap neither shortens nor restarts either
  // one.
  EXPECT_NEAR(second, 1.8, 1e-6);
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(TrailPlaying());
}
}  // namespace
