// The tunes as scores: a melody, chords and a bass, each a table of steps (beats per step).
#include "assets/music_tunes.h"

#include <initializer_list>

#include "assets/score.h"

namespace assets {
namespace {

using namespace notes;

// As an amplitude ratio this is about 0.25. RenderTune passes it for every tune, so a change here
// reaches all three.
constexpr double kMusicPeakDb = -12;

// Borrows both members, the instrument by reference and the steps as a view. The tunes pass
// namespace-scope instruments and static tables, which outlive the rendering.
struct Part {
  const Instrument& instrument;
  std::span<const Step> steps;
};

// Every part starts at the loop's start; each note ends inside its step, so the loop joins cleanly.
engine::PcmClip RenderTune(double beatsPerMinute, double beats, std::initializer_list<Part> parts) {
  // The tables count in beats, so the tempo enters only here: at 120 a beat would last 0.5 s.
  const double beatSeconds = 60 / beatsPerMinute;
  // The length comes from beats alone and is not compared with the tables, so the steps of each
  // part must add up to it. After editing a table, sum it again.
  Mix mix(beats * beatSeconds);
  for (const Part& part : parts) AddPart(mix, beatSeconds, part.instrument, part.steps);
  return mix.Finish(kMusicPeakDb);
}

// Melody of the menu tune only. Designated initialisers must follow the order in which Instrument
// declares its fields, here and in the instruments below.
const Instrument kMarimba = {.level = 1,
                             .envelope = {.attack = 0.003, .decay = 0.28, .release = 0.05},
                             .fmRatio = 4,
                             .fmIndex = 1.0,
                             .fmDecay = 0.03,
                             .gate = 0.95};
const Instrument kElectricPiano = {.level = 1,
                                   .envelope = {.attack = 0.005, .decay = 0.7, .release = 0.08},
                                   .fmRatio = 1,
                                   .fmIndex = 1.4,
                                   .fmDecay = 0.35,
                                   .gate = 0.95};
// Shared by the menu and practice tunes, so a change is heard in both.
const Instrument kSoftChords = {.level = 0.26,
                                .envelope = {.attack = 0.01, .decay = 0.6, .release = 0.08},
                                .fmRatio = 1,
                                .fmIndex = 0.9,
                                .fmDecay = 0.3,
                                .gate = 0.92};
// Plays the bass of all three tunes, on steps of one, two and three beats; a change has to suit
// each length.
const Instrument kBass = {.level = 0.6,
                          .envelope = {.attack = 0.008, .decay = 0.7, .release = 0.06},
                          .fmRatio = 1,
                          .fmIndex = 0.6,
                          .fmDecay = 0.5,
                          .gate = 0.92};
const Instrument kLead = {.level = 0.85,
                          .envelope = {.attack = 0.008, .decay = 0.45, .release = 0.04},
                          .fmRatio = 2,
                          .fmIndex = 1.1,
                          .fmDecay = 0.25,
                          .gate = 0.85};
const Instrument kPluck = {.level = 0.22,
                           .envelope = {.attack = 0.004, .decay = 0.15, .release = 0.03},
                           .fmRatio = 1,
                           .fmIndex = 1.0,
                           .fmDecay = 0.1,
                           .gate = 0.5};

}  // namespace

// The melody is two halves of 16 beats, each closing with a three-beat note and a one-beat rest.
engine::PcmClip MakeMenuTune() {
  // C major pentatonic over C | Am | G | G | C | Am | G | C, four beats a bar.
  static constexpr Step kMelody[] = {
      {{E5}, 1}, {{G5}, 1}, {{A5}, 1}, {{G5}, 1}, {{E5}, 1}, {{D5}, 1}, {{C5}, 2}, {{D5}, 1}, {{E5}, 1},
      {{G5}, 1}, {{E5}, 1}, {{D5}, 3}, {{}, 1},   {{E5}, 1}, {{G5}, 1}, {{A5}, 1}, {{C6}, 1}, {{A5}, 1},
      {{G5}, 1}, {{E5}, 2}, {{G5}, 1}, {{E5}, 1}, {{D5}, 1}, {{E5}, 1}, {{C5}, 3}, {{}, 1},
  };
  // Each bar strikes its chord twice, on beats one and three: 16 steps of 2 make the 32 beats.
  static constexpr Step kChords[] = {
      {{C4, E4, G4}, 2}, {{C4, E4, G4}, 2}, {{A3, C4, E4}, 2}, {{A3, C4, E4}, 2}, {{G3, B3, D4}, 2}, {{G3, B3, D4}, 2},
      {{G3, B3, D4}, 2}, {{G3, B3, D4}, 2}, {{C4, E4, G4}, 2}, {{C4, E4, G4}, 2}, {{A3, C4, E4}, 2}, {{A3, C4, E4}, 2},
      {{G3, B3, D4}, 2}, {{G3, B3, D4}, 2}, {{C4, E4, G4}, 2}, {{C4, E4, G4}, 2},
  };
  // Each bar opens on the chord's root and moves to its fifth on beat three, except bar four,
  // where B2, the third of G, leads up to the C of bar five.
  static constexpr Step kBassLine[] = {
      {{C3}, 2}, {{G2}, 2}, {{A2}, 2}, {{E2}, 2}, {{G2}, 2}, {{D3}, 2}, {{G2}, 2}, {{B2}, 2},
      {{C3}, 2}, {{G2}, 2}, {{A2}, 2}, {{E2}, 2}, {{G2}, 2}, {{D3}, 2}, {{C3}, 2}, {{G2}, 2},
  };
  // Eight bars of four beats: at 128 a beat lasts 0.46875 s and the loop 15 s.
  return RenderTune(128, 32, {{kMarimba, kMelody}, {kSoftChords, kChords}, {kBass, kBassLine}});
}

engine::PcmClip MakePracticeTune() {
  // G major pentatonic, three beats a bar: G | C | G | D | G | C | D | G (D as an open fifth).
  static constexpr Step kMelody[] = {
      {{D5}, 2}, {{B4}, 1}, {{E5}, 2}, {{D5}, 1}, {{B4}, 1}, {{A4}, 1}, {{G4}, 1}, {{A4}, 3},
      {{B4}, 2}, {{D5}, 1}, {{E5}, 1}, {{G5}, 1}, {{E5}, 1}, {{D5}, 2}, {{A4}, 1}, {{G4}, 3},
  };
  // The first beat is left to the bass, and the chord answers on beats two and three. The rests
  // hold the time: without one, all later chords would come a beat early.
  static constexpr Step kChords[] = {
      {{}, 1}, {{G3, B3, D4}, 1}, {{G3, B3, D4}, 1}, {{}, 1}, {{C4, E4, G4}, 1}, {{C4, E4, G4}, 1},
      {{}, 1}, {{G3, B3, D4}, 1}, {{G3, B3, D4}, 1}, {{}, 1}, {{D4, A4}, 1},     {{D4, A4}, 1},
      {{}, 1}, {{G3, B3, D4}, 1}, {{G3, B3, D4}, 1}, {{}, 1}, {{C4, E4, G4}, 1}, {{C4, E4, G4}, 1},
      {{}, 1}, {{D4, A4}, 1},     {{D4, A4}, 1},     {{}, 1}, {{G3, B3, D4}, 1}, {{G3, B3, D4}, 1},
  };
  // One root a bar, lasting all three beats: eight steps of 3 make 24.
  static constexpr Step kBassLine[] = {
      {{G2}, 3}, {{C3}, 3}, {{G2}, 3}, {{D3}, 3}, {{G2}, 3}, {{C3}, 3}, {{D3}, 3}, {{G2}, 3},
  };
  // 24 beats at 116 last about 12.4 s.
  return RenderTune(116, 24, {{kElectricPiano, kMelody}, {kSoftChords, kChords}, {kBass, kBassLine}});
}

engine::PcmClip MakeGameTune() {
  // A minor pentatonic over Am | G | F | G | Am | G | F | Am, four beats a bar.
  static constexpr Step kMelody[] = {
      {{A4}, 0.5}, {{C5}, 0.5}, {{E5}, 0.5}, {{C5}, 0.5}, {{D5}, 0.5}, {{E5}, 0.5}, {{G5}, 1},   {{G5}, 0.5},
      {{E5}, 0.5}, {{D5}, 0.5}, {{C5}, 0.5}, {{D5}, 1},   {{}, 1},     {{C5}, 0.5}, {{D5}, 0.5}, {{E5}, 0.5},
      {{G5}, 0.5}, {{A5}, 1},   {{G5}, 1},   {{E5}, 1},   {{D5}, 1},   {{G4}, 2},   {{A4}, 0.5}, {{C5}, 0.5},
      {{E5}, 0.5}, {{C5}, 0.5}, {{D5}, 0.5}, {{E5}, 0.5}, {{G5}, 1},   {{A5}, 0.5}, {{G5}, 0.5}, {{E5}, 0.5},
      {{D5}, 0.5}, {{E5}, 1},   {{D5}, 1},   {{C5}, 0.5}, {{D5}, 0.5}, {{E5}, 0.5}, {{C5}, 0.5}, {{D5}, 1},
      {{G4}, 1},   {{A4}, 3},   {{}, 1},
  };
  // Chords fall on beats two and four, with rests on one and three, so a bar is four steps of one
  // beat.
  static constexpr Step kChords[] = {
      {{}, 1}, {{A3, C4, E4}, 1}, {{}, 1}, {{A3, C4, E4}, 1}, {{}, 1}, {{G3, B3, D4}, 1}, {{}, 1}, {{G3, B3, D4}, 1},
      {{}, 1}, {{F3, A3, C4}, 1}, {{}, 1}, {{F3, A3, C4}, 1}, {{}, 1}, {{G3, B3, D4}, 1}, {{}, 1}, {{G3, B3, D4}, 1},
      {{}, 1}, {{A3, C4, E4}, 1}, {{}, 1}, {{A3, C4, E4}, 1}, {{}, 1}, {{G3, B3, D4}, 1}, {{}, 1}, {{G3, B3, D4}, 1},
      {{}, 1}, {{F3, A3, C4}, 1}, {{}, 1}, {{F3, A3, C4}, 1}, {{}, 1}, {{A3, C4, E4}, 1}, {{}, 1}, {{A3, C4, E4}, 1},
  };
  // Every bar goes root, octave, fifth, octave: A2 A3 E3 A3 over Am. To change a bar's harmony,
  // change it here and in kChords together.
  static constexpr Step kBassLine[] = {
      {{A2}, 1}, {{A3}, 1}, {{E3}, 1}, {{A3}, 1}, {{G2}, 1}, {{G3}, 1}, {{D3}, 1}, {{G3}, 1},
      {{F2}, 1}, {{F3}, 1}, {{C3}, 1}, {{F3}, 1}, {{G2}, 1}, {{G3}, 1}, {{D3}, 1}, {{G3}, 1},
      {{A2}, 1}, {{A3}, 1}, {{E3}, 1}, {{A3}, 1}, {{G2}, 1}, {{G3}, 1}, {{D3}, 1}, {{G3}, 1},
      {{F2}, 1}, {{F3}, 1}, {{C3}, 1}, {{F3}, 1}, {{A2}, 1}, {{A3}, 1}, {{E3}, 1}, {{A3}, 1},
  };
  // 32 beats at 140 last about 13.7 s. The melody mixes steps of 0.5 to 3 beats, so recount it
  // against 32 after an edit.
  return RenderTune(140, 32, {{kLead, kMelody}, {kPluck, kChords}, {kBass, kBassLine}});
}

}  // namespace assets
