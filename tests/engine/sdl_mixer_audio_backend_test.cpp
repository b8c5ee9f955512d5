#include "engine/audio/sdl_mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/log.h"

namespace engine {
namespace {

// Runs on SDL's dummy audio driver, which plays in real time: the clips are long enough to be
// still playing whenever a test looks. The test picks the driver itself, so it passes however
// it is started, with or without a sound card.
class SdlMixerAudioBackendTest : public testing::Test {
 protected:
  SdlMixerAudioBackendTest() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    clips.Register("Raw/long", [] { return PcmClip{std::vector<int16_t>(10 * PcmClip::kSampleRate, 100)}; });
    audio = SdlMixerAudioBackend::Open(clips);
  }

  ClipLibrary clips;
  std::unique_ptr<AudioBackend> audio;
};

TEST_F(SdlMixerAudioBackendTest, PlaysOverlappingOneShotsAndLoopsUntilStopped) {
  ASSERT_NE(dynamic_cast<SdlMixerAudioBackend*>(audio.get()), nullptr) << "no device on the dummy driver";
  const VoiceId first = audio->Play("Raw/long", 1, false);
  const VoiceId second = audio->Play("Raw/long", 0.3f, false);
  const VoiceId music = audio->Play("Raw/long", 0.2f, true);
  ASSERT_NE(first, 0);
  EXPECT_NE(first, second);
  EXPECT_TRUE(audio->IsPlaying(first));
  EXPECT_TRUE(audio->IsPlaying(second));
  EXPECT_TRUE(audio->IsPlaying(music));

  audio->Stop(music);
  EXPECT_FALSE(audio->IsPlaying(music));
  EXPECT_TRUE(audio->IsPlaying(first));
}

// The clips are 16-bit mono at 44.1 kHz: a mixer of another format would play their samples
// too fast or too slow, or keep a converted copy of each.
TEST_F(SdlMixerAudioBackendTest, MixesInTheClipsOwnFormat) {
  ASSERT_NE(dynamic_cast<SdlMixerAudioBackend*>(audio.get()), nullptr);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  EXPECT_EQ(rate, 44100);
  EXPECT_EQ(format, AUDIO_S16SYS);
  EXPECT_EQ(channels, 1);
}

TEST_F(SdlMixerAudioBackendTest, StaleVoiceNeverTouchesTheNewerVoiceOnItsChannel) {
  const VoiceId old = audio->Play("Raw/long", 1, true);
  audio->Stop(old);
  const VoiceId newer = audio->Play("Raw/long", 1, true);  // takes the freed channel

  audio->Stop(old);
  audio->SetVolume(old, 0);
  EXPECT_FALSE(audio->IsPlaying(old));
  EXPECT_TRUE(audio->IsPlaying(newer));
  audio->Stop(0);
  audio->SetVolume(0, 1);
  EXPECT_FALSE(audio->IsPlaying(0));
}

TEST_F(SdlMixerAudioBackendTest, MissingClipAndFullChannelsPlayNothingAndSaySo) {
  LogCapture log;
  EXPECT_EQ(audio->Play("Raw/none", 1, false), 0);
  EXPECT_EQ(audio->Play("Raw/none", 1, false), 0);
  ASSERT_EQ(log.Records().size(), 1u);
  EXPECT_TRUE(log.Contains("Raw/none"));

  log.Clear();
  for (int i = 0; i < SdlMixerAudioBackend::kChannels; ++i) ASSERT_NE(audio->Play("Raw/long", 1, true), 0);
  EXPECT_EQ(audio->Play("Raw/long", 1, false), 0);
  EXPECT_TRUE(log.Contains("busy"));
}

TEST_F(SdlMixerAudioBackendTest, SecondBackendStaysSilent) {
  LogCapture log;
  std::unique_ptr<AudioBackend> second = SdlMixerAudioBackend::Open(clips);
  EXPECT_EQ(dynamic_cast<SdlMixerAudioBackend*>(second.get()), nullptr);
  EXPECT_EQ(second->Play("Raw/long", 1, false), 0);
  EXPECT_EQ(log.Records().size(), 1u);
}

TEST(SdlMixerAudioBackend, WithoutDeviceRunsSilentAndSaysSoOnce) {
  // Override: the test environment names the dummy driver, and the environment beats a plain hint.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  ClipLibrary clips;
  clips.Register("Raw/a", [] { return PcmClip{{1, 2, 3}}; });
  LogCapture log;
  std::unique_ptr<AudioBackend> audio = SdlMixerAudioBackend::Open(clips);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);

  EXPECT_EQ(dynamic_cast<SdlMixerAudioBackend*>(audio.get()), nullptr);
  EXPECT_EQ(audio->Play("Raw/a", 1, false), 0);
  EXPECT_FALSE(audio->IsPlaying(0));
  ASSERT_EQ(log.Records().size(), 1u);
  EXPECT_TRUE(log.Contains("runs silent"));
}

}  // namespace
}  // namespace engine
