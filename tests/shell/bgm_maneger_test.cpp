/*
 * Follows the music manager's volume and playing state through fades on simulated time. A test
 * picks a track, fades it in, and then lets fade-outs or a new track overlap it, reading the audio
 * source between waits. SetClip comes before PlayFadeIn, which plays the track chosen last.
 */
#include "shell/managers/bgm_maneger.h"

#include <gtest/gtest.h>

#include "app/system_registry.h"
#include "engine/testing/harness.h"

namespace {

engine::AudioSource& Source() { return *CBGMManeger::Instance()->Object().GetComponent<engine::AudioSource>(); }

class BGMManegerTest : public ::testing::Test {
 protected:
  // The harness is built before this body runs, although it is declared below it. The registration
  // has to come first in each test, since the bodies reach the manager through Instance().
  BGMManegerTest() { app::RegisterSystem(h.World()); }
  engine::Harness h;
};

TEST_F(BGMManegerTest, FadeInRisesInQuadAndTheFirstFadeOutStartsFromIt) {
  CBGMManeger* music = CBGMManeger::Instance();
  music->SetClip(1);
  music->PlayFadeIn(0.2f, 1);
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_TRUE(Source().Loop());
  EXPECT_EQ(Source().Volume(), 0);
  h.Wait(0.5);
  // Half-way through an in-quad rise the volume is 0.2 × 0.5² = 0.05; a linear fade would be at
  // 0.1.
  EXPECT_NEAR(Source().Volume(), 0.05f, 1e-4);
  h.Wait(0.5);
  EXPECT_NEAR(Source().Volume(), 0.2f, 1e-6);

  music->VolumeFadeOut(1);
  h.Wait(0.5);
  EXPECT_NEAR(Source().Volume(), 0.05f, 1e-4);  // out-quad from 0.2
  EXPECT_TRUE(Source().IsPlaying());
  h.Wait(0.5);
  EXPECT_FALSE(Source().IsPlaying());
  EXPECT_EQ(h.Sounds().Plays().back().clip, "Raw/bgm1");
}

TEST_F(BGMManegerTest, TheChapterMenusTwoFadeOutsStopTheMusicAtTheShorterOne) {
  CBGMManeger* music = CBGMManeger::Instance();
  music->SetClip(1);
  music->PlayFadeIn(0.2f, 1);
  h.Wait(1);
  music->VolumeFadeOut(1);
  music->VolumeFadeOut(0.4f);
  // Stops one frame short of 0.4 s, so the next frame shows that the shorter fade, and not the
  // longer one, ends the music.
  h.Wait(0.4 - engine::Harness::kFrame);
  EXPECT_TRUE(Source().IsPlaying());
  h.Frames(1);
  EXPECT_FALSE(Source().IsPlaying());
  h.Wait(1);  // the longer fade ends on stopped music
  EXPECT_FALSE(Source().IsPlaying());
  EXPECT_EQ(Source().Volume(), 0);
}

TEST_F(BGMManegerTest, AFadeOutBeforeAnyMusicGoesFromSilenceToSilence) {
  CBGMManeger::Instance()->VolumeFadeOut(1);
  EXPECT_EQ(Source().Volume(), 0);
  h.Wait(1.5);
  EXPECT_EQ(Source().Volume(), 0);
  EXPECT_TRUE(h.Sounds().Plays().empty());
}

TEST_F(BGMManegerTest, AnUnknownTrackKeepsTheLastOne) {
  CBGMManeger* music = CBGMManeger::Instance();
  music->SetClip(2);
  music->SetClip(5);
  music->PlayFadeIn(0.2f, 1);
  ASSERT_EQ(h.Sounds().Plays().size(), 1u);
  EXPECT_EQ(h.Sounds().Plays()[0].clip, "Raw/bgm2");
}

// The old fade-out would end 0.5 s after the new track starts. The 1 s wait passes both that and
// the new 0.7 s rise, so a leftover fade would show as stopped music or a volume below 0.2.
TEST_F(BGMManegerTest, AFadeInOutlivesAnEarlierFadeOut) {
  CBGMManeger* music = CBGMManeger::Instance();
  music->SetClip(1);
  music->PlayFadeIn(0.2f, 1);
  h.Wait(1);
  music->VolumeFadeOut(1);
  h.Wait(0.5);
  music->SetClip(2);
  music->PlayFadeIn(0.2f, 0.7f);
  h.Wait(1);  // past the old fade-out's end
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_EQ(Source().Clip(), "Raw/bgm2");
  EXPECT_NEAR(Source().Volume(), 0.2f, 1e-6);
}

}  // namespace
