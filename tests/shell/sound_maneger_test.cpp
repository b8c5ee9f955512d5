/*
 * Checks the sound player through the record that the harness keeps of every play: which clip, how
 * loud, looped or not, and whether its voice still sounds. RegisterSystem has to run before the
 * tests that expect sound, because it makes the clips known; the last test leaves it out on
 * purpose.
 */
#include "shell/managers/sound_maneger.h"

#include <gtest/gtest.h>

#include "app/system_registry.h"
#include "engine/testing/harness.h"

namespace {

TEST(SoundManeger, ClicksPlayAtThreeTenthsAndOtherNumbersAreSilent) {
  struct Case {
    int number;
    const char* clip;  // null: silent
  };
  // 0 and 4 lie just outside the valid range of 1 to 3.
  const Case cases[] = {{0, nullptr}, {1, "Raw/click1"}, {2, "Raw/click2"}, {3, "Raw/click3"}, {4, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    engine::Harness h;
    app::RegisterSystem(h.World());
    CSoundManeger::Instance()->PlayClick(c.number);
    const std::vector<engine::AudioEvent> plays = h.Sounds().Plays();
    if (!c.clip) {
      EXPECT_TRUE(plays.empty());
      continue;
    }
    // Must stop the test here, since the lines below read plays[0].
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, c.clip);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.3f);
    EXPECT_FALSE(plays[0].loop);
  }
}

TEST(SoundManeger, EffectsOfOneFrameOverlap) {
  engine::Harness h;
  app::RegisterSystem(h.World());
  CSoundManeger::Instance()->PlayClick(2);
  CSoundManeger::Instance()->PlayOk();
  // One frame is about 16.7 ms, so the click is still sounding when the second effect is checked.
  h.Frames(1);  // the click lasts 25 ms
  const std::vector<engine::AudioEvent> plays = h.Sounds().Plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].clip, "Raw/click2");
  EXPECT_EQ(plays[1].clip, "Raw/ok");
  EXPECT_FLOAT_EQ(plays[1].volume, 1.0f);
  EXPECT_TRUE(h.Sounds().IsPlaying(plays[0].voice));
  EXPECT_TRUE(h.Sounds().IsPlaying(plays[1].voice));
}

TEST(SoundManeger, TheSamePlayerSurvivesASceneLoadWithoutLoadingAgain) {
  engine::Harness h;  // no clips registered: each load of the clips says what is missing
  h.World().RegisterScene("A", [](engine::Engine&) {});
  h.World().RegisterScene("B", [](engine::Engine&) {});
  h.Load("A");
  h.Frames(1);
  CSoundManeger* player = CSoundManeger::Instance();
  // Each load of the clips logs the missing ones, so an unchanged line count after scene B proves
  // that they were not loaded again.
  const size_t linesAfterLoad = h.Log().Records().size();
  EXPECT_TRUE(h.Log().Contains("CSoundManeger: no sound clip Raw/bomb2"));
  h.Load("B");
  h.Frames(1);
  EXPECT_EQ(CSoundManeger::Instance(), player);
  EXPECT_EQ(player->Object().Name(), "SoundManager");
  EXPECT_EQ(h.Log().Records().size(), linesAfterLoad);
}

}  // namespace
