/*
 * Drives the recording backend with a clock set by hand and checks the events, counts, volumes and
 * voice states it reports. The fixture gives the backend a callback that reads `now`, so a test
 * moves time by assigning that field before its next call and nothing has to wait. Two silent
 * clips of known length, registered before the first play, decide when a one-shot ends. The last
 * test builds its own backend with a fixed clock and no clip library.
 */
#include "engine/audio/recording_audio_backend.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"

namespace engine {
namespace {

// The sample count is the length times the sample rate, cut to a whole number; the vector's
// constructor fills it with zeros.
PcmClip Silence(double seconds) {
  return PcmClip{std::vector<int16_t>(static_cast<size_t>(seconds * PcmClip::kSampleRate))};
}

class RecordingAudioBackendTest : public testing::Test {
 protected:
  RecordingAudioBackendTest() {
    clips.Register("Raw/half", [] { return Silence(0.5); });
    clips.Register("Raw/music", [] { return Silence(2); });
  }

  // Declared ahead of `audio`, as `clips` is: the backend is given a callback into the fixture and
  // the library's address, and members are built in this order and destroyed in reverse.
  double now = 0;
  ClipLibrary clips;
  RecordingAudioBackend audio{[this] { return now; }, &clips};
};

TEST_F(RecordingAudioBackendTest, RecordsEveryCallWithTheClockTime) {
  now = 1.25;
  const VoiceId music = audio.Play("Raw/music", 0.2f, true);
  now = 1.5;
  audio.SetVolume(music, 0.1f);
  const VoiceId effect = audio.Play("Raw/half", 1, false);
  now = 2;
  audio.Stop(music);
  // Stopping voice 0 leaves a record too, with no clip, volume 0 and no loop: the last row below.
  audio.Stop(0);

  using Kind = AudioEvent::Kind;
  struct Expected {
    Kind kind;
    double time;
    VoiceId voice;
    std::string clip;
    float volume;
    bool loop;
  };
  // SetVolume and Stop rows repeat the voice's clip and loop flag with its volume at that moment:
  // the Stop at 2 reports 0.1, set at 1.5, not the 0.2 it began with.
  const Expected expected[] = {
      {Kind::Play, 1.25, music, "Raw/music", 0.2f, true},
      {Kind::SetVolume, 1.5, music, "Raw/music", 0.1f, true},
      {Kind::Play, 1.5, effect, "Raw/half", 1, false},
      {Kind::Stop, 2, music, "Raw/music", 0.1f, true},
      {Kind::Stop, 2, 0, "", 0, false},
  };
  ASSERT_EQ(audio.Events().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const AudioEvent& e = audio.Events()[i];
    EXPECT_EQ(e.kind, expected[i].kind);
    EXPECT_DOUBLE_EQ(e.time, expected[i].time);
    EXPECT_EQ(e.voice, expected[i].voice);
    EXPECT_EQ(e.clip, expected[i].clip);
    EXPECT_FLOAT_EQ(e.volume, expected[i].volume);
    EXPECT_EQ(e.loop, expected[i].loop);
  }
  EXPECT_NE(music, effect);
  EXPECT_EQ(audio.Plays().size(), 2u);
  EXPECT_EQ(audio.PlayCount("Raw/half"), 1);
  EXPECT_FLOAT_EQ(audio.Volume(music), 0.1f);
  EXPECT_FLOAT_EQ(audio.Volume(0), 0);

  // Clearing resets the play counts along with the events.
  audio.Clear();
  EXPECT_TRUE(audio.Events().empty());
  EXPECT_EQ(audio.PlayCount("Raw/half"), 0);
}

TEST_F(RecordingAudioBackendTest, OneShotPlaysForItsClipLengthAndLoopUntilStopped) {
  const VoiceId effect = audio.Play("Raw/half", 1, false);
  const VoiceId again = audio.Play("Raw/half", 1, false);  // overlaps, does not cut the first
  const VoiceId music = audio.Play("Raw/music", 1, true);

  now = 0.49;
  EXPECT_TRUE(audio.IsPlaying(effect));
  EXPECT_TRUE(audio.IsPlaying(again));
  // The end is exclusive: started at 0 with a 0.5 second clip, the effect still plays at 0.49 and
  // is over at exactly 0.5.
  now = 0.5;
  EXPECT_FALSE(audio.IsPlaying(effect));
  now = 10;
  EXPECT_TRUE(audio.IsPlaying(music));  // past its length, still looping
  audio.Stop(music);
  EXPECT_FALSE(audio.IsPlaying(music));
  audio.SetVolume(music, 1);  // a stopped voice stays stopped
  EXPECT_FALSE(audio.IsPlaying(music));
  EXPECT_FALSE(audio.IsPlaying(0));
  EXPECT_FALSE(audio.IsPlaying(999));
}

TEST_F(RecordingAudioBackendTest, MissingClipIsRecordedAsVoiceZeroAndLoggedOnce) {
  LogCapture log;
  EXPECT_EQ(audio.Play("Raw/none", 1, false), 0);
  EXPECT_EQ(audio.Play("Raw/none", 1, false), 0);

  EXPECT_EQ(audio.PlayCount("Raw/none"), 2);
  ASSERT_EQ(log.Records().size(), 1u);
  EXPECT_TRUE(log.Contains("Raw/none"));
}

// A long script: the record holds the latest calls, the counts hold every play, ended voices are
// let go and a tune that still loops is kept.
TEST_F(RecordingAudioBackendTest, ALongRunKeepsTheLatestCallsAndEveryCount) {
  const VoiceId music = audio.Play("Raw/music", 0.5f, true);
  const VoiceId first = audio.Play("Raw/half", 1, false);
  constexpr int kPlays = 30000;
  // Starts at 1 because `first` was play number one; the last play therefore falls at time 29999.
  for (int i = 1; i < kPlays; ++i) {
    now += 1;  // each effect is over before the next
    audio.Play("Raw/half", 1, false);
  }
  EXPECT_EQ(audio.PlayCount("Raw/half"), kPlays);
  EXPECT_EQ(audio.PlayCount("Raw/music"), 1);
  ASSERT_EQ(audio.Events().size(), RecordingAudioBackend::kKeptEvents);
  EXPECT_DOUBLE_EQ(audio.Events().back().time, kPlays - 1);
  // With one play a second, the kept events end at kPlays - 1, so the oldest lies kKeptEvents - 1
  // seconds before that.
  EXPECT_DOUBLE_EQ(audio.Events().front().time, kPlays - RecordingAudioBackend::kKeptEvents);
  EXPECT_FLOAT_EQ(audio.Volume(first), 0) << "an ended voice is still kept";
  EXPECT_TRUE(audio.IsPlaying(music));
  EXPECT_FLOAT_EQ(audio.Volume(music), 0.5f);
  audio.Stop(music);
  // The tune's Play event has dropped out of the record by now, yet its Stop still names the clip.
  EXPECT_EQ(audio.Events().back().clip, "Raw/music");
}

TEST(RecordingAudioBackend, WithoutLibraryAOneShotIsOverAtOnce) {
  // No library means no clip lengths: a one-shot still gets a voice of its own but counts as over
  // even while the clock stands still.
  RecordingAudioBackend audio([] { return 3.0; });
  const VoiceId effect = audio.Play("Raw/anything", 1, false);
  const VoiceId music = audio.Play("Raw/tune", 1, true);
  EXPECT_NE(effect, 0);
  EXPECT_FALSE(audio.IsPlaying(effect));
  EXPECT_TRUE(audio.IsPlaying(music));
}

}  // namespace
}  // namespace engine
