// Recipes of the sound effects: each a short table of tones (and noise) and a peak level.
// Effects peak between -13 and -9 dBFS, the low sustained ones lowest (they sound louder for
// their length); clicks are played at 0.3 on top of that.
#include "assets/sound_effects.h"

#include <initializer_list>

#include "assets/score.h"
#include "assets/synth.h"

namespace assets {
namespace {

using namespace notes;

// Each sound is a table of tones and noises that Render adds into one Mix and scales so that its
// loudest sample meets peakDb. Levels therefore only balance the parts of one sound against each
// other; loudness is set by peakDb. Bell, Reed and Brass fill in the voices the tables share. A
// part that runs past `seconds` is shortened to fit, and its release still ends at the cut.
engine::PcmClip Render(double seconds, double peakDb, std::initializer_list<Tone> tones,
                       std::initializer_list<Noise> noises = {}) {
  Mix mix(seconds);
  for (const Tone& tone : tones) mix.AddTone(tone);
  for (const Noise& noise : noises) mix.AddNoise(noise);
  return mix.Finish(peakDb);
}

// A struck bell: bright at the strike, mellow as it rings.
Tone Bell(double start, int note, double ring, float level) {
  // The length is four time constants, where the decay has fallen to about 2 percent, and the
  // release takes the rest to silence. The overtones fade four times as fast as the note.
  return {.start = start,
          .length = ring * 4,
          .frequency = NoteHz(note),
          .level = level,
          .envelope = {.attack = 0.002, .decay = ring, .release = 0.05},
          .fmRatio = 3,
          .fmIndex = 1.2,
          .fmDecay = ring / 4};
}

// A rounded reed-like voice.
Tone Reed(double start, double length, double hz, float level = 1) {
  // No decay is given, so the note holds its level until the release, which is the last 0.04 s of
  // its length and not added to it.
  return {.start = start,
          .length = length,
          .frequency = hz,
          .level = level,
          .envelope = {.attack = 0.012, .release = 0.04},
          .fmRatio = 1,
          .fmIndex = 0.8};
}

// A soft brass voice: brighter as it starts, as a horn's note is.
Tone Brass(double start, double length, int note, float level) {
  // The overtones thin out with a time constant of 0.3 s: a 0.1 s note ends with about 72 percent
  // of its starting index.
  return {.start = start,
          .length = length,
          .frequency = NoteHz(note),
          .level = level,
          .envelope = {.attack = 0.015, .release = 0.03},
          .fmRatio = 1,
          .fmIndex = 2,
          .fmDecay = 0.3};
}

}  // namespace

engine::PcmClip MakeTick(double hz, double seconds) {
  return Render(seconds, -12,
                {{.length = seconds,
                  .frequency = hz,
                  .envelope = {.attack = 0.001, .decay = seconds / 5, .release = 0.006},
                  .fmRatio = 2,
                  .fmIndex = 0.6,
                  .fmDecay = 0.004}});
}

// The second bell starts at 0.11 and lasts 4 * 0.16 = 0.64 s, ending exactly with the clip at
// 0.75.
engine::PcmClip MakeOkChime() { return Render(0.75, -9, {Bell(0, C6, 0.12, 0.8), Bell(0.11, G6, 0.16, 1)}); }

engine::PcmClip MakeWrongBuzz() {
  return Render(0.6, -13,
                {Reed(0, 0.16, 233),
                 {.start = 0.19,
                  .length = 0.4,
                  .frequency = 220,
                  .glideTo = 160,
                  .envelope = {.attack = 0.012, .release = 0.12},
                  .fmRatio = 1,
                  .fmIndex = 0.8,
                  .wobbleHz = 7,
                  .wobbleDepth = 0.015}});
}

engine::PcmClip MakeSparkle() {
  // The bells start about 0.05 s apart and ring over one another. The last would end at 0.74, so
  // it is shortened to the clip's 0.7 s.
  return Render(0.7, -10,
                {Bell(0.00, C6, 0.07, 0.7), Bell(0.05, E6, 0.07, 0.7), Bell(0.10, G6, 0.07, 0.7),
                 Bell(0.15, C7, 0.08, 0.8), Bell(0.20, E7, 0.1, 0.8), Bell(0.26, G7, 0.12, 0.5)});
}

engine::PcmClip MakeFanfare() {
  Tone held = Brass(0.36, 1.12, C6, 0.9);
  // Replaces the whole envelope, so all its times are given again. The note ends at 1.48, within
  // the clip's 1.5 s.
  held.envelope = {.attack = 0.02, .decay = 1.2, .release = 0.35};
  held.wobbleHz = 5.5;
  held.wobbleDepth = 0.006;
  return Render(1.5, -9,
                {Brass(0.00, 0.1, C5, 0.7), Brass(0.12, 0.1, E5, 0.7), Brass(0.24, 0.1, G5, 0.8), held,
                 Reed(0.36, 1.1, NoteHz(E5), 0.3), Reed(0.36, 1.1, NoteHz(G5), 0.3), Reed(0.36, 1.1, NoteHz(C4), 0.4)});
}

engine::PcmClip MakeWhoosh() {
  return Render(
      0.5, -12, {},
      {{.length = 0.5, .envelope = {.attack = 0.28, .release = 0.22}, .centre = 350, .centreTo = 2800, .q = 1.6}});
}

engine::PcmClip MakeBoing() {
  // The spring is the wobble: at first it can bend the pitch by 28 percent either way, and by the
  // end by about 2, while the glide raises the note underneath.
  return Render(0.55, -10,
                {{.length = 0.55,
                  .frequency = 190,
                  .glideTo = 260,
                  .envelope = {.attack = 0.004, .decay = 0.25, .release = 0.1},
                  .fmRatio = 1,
                  .fmIndex = 0.9,
                  .fmDecay = 0.2,
                  .wobbleHz = 11,
                  .wobbleDepth = 0.28,
                  .wobbleDecay = 0.22}});
}

engine::PcmClip MakeWarningBeeps() {
  return Render(0.27, -12, {Reed(0, 0.1, NoteHz(E5)), Reed(0.16, 0.1, NoteHz(E5))});
}

engine::PcmClip MakeGameOverPhrase() {
  // Starts 0.04 s after the third note, the same gap as between the others. The longer envelope
  // lets it die away by 1.52.
  Tone last = Reed(0.72, 0.8, NoteHz(C4));
  last.envelope = {.attack = 0.015, .decay = 0.5, .release = 0.3};
  last.wobbleHz = 5;
  last.wobbleDepth = 0.012;
  return Render(1.55, -12,
                {Reed(0.00, 0.2, NoteHz(G4)), Reed(0.24, 0.2, NoteHz(E4)), Reed(0.48, 0.2, NoteHz(D4)), last});
}

engine::PcmClip MakeThump() {
  return Render(
      0.4, -9,
      {{.length = 0.4, .frequency = 110, .glideTo = 42, .envelope = {.attack = 0.003, .decay = 0.09, .release = 0.05}}},
      {{.length = 0.35,
        .level = 0.5,
        .envelope = {.attack = 0.003, .decay = 0.07, .release = 0.05},
        .centre = 320,
        .centreTo = 90,
        .q = 0.8}});
}

}  // namespace assets
