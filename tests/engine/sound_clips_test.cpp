/*
 * Checks the app's sound clips as raw samples: one table gives each clip path its length range and
 * whether it is music, and one test walks it, fetching each clip from a newly filled library to
 * measure length, peak, DC offset and end samples. Another test drives the synthesizer directly
 * and checks the pitch and peak of a single tone. Both measure through the same helpers, which
 * turn a sample into a fraction of full scale and that into decibels.
 */
#include "assets/sound_clips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "assets/synth.h"

namespace assets {
namespace {

double Level(int sample) { return std::abs(sample) / 32767.0; }
// Half of full scale gives about -6 dB. Level 0 gives minus infinity, so a fully silent clip fails
// the lower peak bound.
double Db(double level) { return 20 * std::log10(level); }

struct ClipCase {
  const char* path;
  double minSeconds, maxSeconds;
  bool music;
};

// Every sound the app asks for, with the length it should have.
constexpr ClipCase kClips[] = {
    {"Raw/kira", 0.3, 1.2, false},     {"Raw/ok", 0.3, 1.2, false},         {"Raw/wrong1", 0.3, 1.2, false},
    {"Raw/next_stage", 1.2, 2, false}, {"Raw/click1", 0.02, 0.06, false},   {"Raw/click2", 0.02, 0.06, false},
    {"Raw/click3", 0.02, 0.06, false}, {"Raw/changescreen", 0.2, 1, false}, {"Raw/boing", 0.2, 1, false},
    {"Raw/warning", 0.15, 0.6, false}, {"Raw/gameover", 0.8, 2.5, false},   {"Raw/bomb2", 0.2, 1, false},
    {"Raw/bgm1", 8, 16, true},         {"Raw/bgm2", 8, 16, true},           {"Raw/game_bgm1", 8, 16, true},
};

TEST(SoundClips, EveryClipIsRegisteredAndSoundsSane) {
  engine::ClipLibrary clips;
  RegisterSoundClips(clips);
  // The loop finds table rows with no clip; this count finds clips with no row.
  EXPECT_EQ(SoundClipPaths().size(), std::size(kClips));
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.path);
    const engine::PcmClip* clip = clips.Get(c.path);
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->Seconds(), c.minSeconds);
    EXPECT_LE(clip->Seconds(), c.maxSeconds);

    double peak = 0, sum = 0;
    for (int16_t s : clip->samples) {
      peak = std::max(peak, Level(s));
      sum += s / 32767.0;
    }
    EXPECT_GT(Db(peak), -20) << "too quiet to hear";
    EXPECT_LT(Db(peak), c.music ? -11.5 : -6) << "too loud";
    EXPECT_LT(std::abs(sum / clip->samples.size()), 0.002) << "DC offset";
    // Silence at both ends: nothing clicks at the start, and a loop joins without a jump.
    EXPECT_LT(Level(clip->samples.front()), 0.002);
    EXPECT_LT(Level(clip->samples.back()), 0.002);
  }
}

TEST(Synth, ToneHasItsPitchAndTheAskedPeak) {
  Mix mix(1);
  mix.AddTone({.length = 1, .frequency = 440, .envelope = {.attack = 0.01, .release = 0.01}});
  const engine::PcmClip clip = mix.Finish(-6);
  int rises = 0;  // upward zero crossings: one per cycle
  double peak = 0;
  for (size_t i = 1; i < clip.samples.size(); ++i) {
    // A tone starting at zero has no negative sample before its first rise, so one cycle may go
    // uncounted; the tolerance of 1 below allows it.
    if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) ++rises;
    peak = std::max(peak, Level(clip.samples[i]));
  }
  EXPECT_NEAR(rises, 440, 1);
  EXPECT_NEAR(Db(peak), -6, 0.01);
}

}  // namespace
}  // namespace assets
