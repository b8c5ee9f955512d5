// Steps of notes turned into synthesizer tones.
#include "assets/score.h"

#include <cmath>
#include <map>
#include <utility>

namespace assets {

// Equal temperament: note 69 is 440 Hz and 12 notes double the pitch, so note 60 gives 440 *
// 2^(-0.75), about 261.6 Hz.
double NoteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

namespace {

// The buffer holds just the sounding part: a 0.5 s step with a gate of 0.9 gives 0.45 s.
Mix RenderNote(const Instrument& instrument, int note, double stepSeconds) {
  const double length = stepSeconds * instrument.gate;
  Mix mix(length);
  mix.AddTone({.length = length,
               .frequency = NoteHz(note),
               .level = instrument.level,
               .envelope = instrument.envelope,
               .fmRatio = instrument.fmRatio,
               .fmIndex = instrument.fmIndex,
               .fmDecay = instrument.fmDecay});
  return mix;
}

}  // namespace

// Adds to what the mix already holds, so several parts can be layered by repeated calls.
void AddPart(Mix& mix, double beatSeconds, const Instrument& instrument, std::span<const Step> steps) {
  // A tune repeats its notes: each distinct note (pitch and length) is rendered once.
  std::map<std::pair<int, double>, Mix> rendered;
  double time = 0;
  for (const Step& step : steps) {
    const double seconds = step.beats * beatSeconds;
    for (int note : step.notes) {
      if (note == 0) continue;
      // Lengths are compared exactly, which works because equal beats give the same product.
      auto it = rendered.find({note, seconds});
      if (it == rendered.end())
        it = rendered.emplace(std::pair{note, seconds}, RenderNote(instrument, note, seconds)).first;
      mix.Add(it->second, time);
    }
    // Advances once a step, after its chord, and for rests too.
    time += seconds;
  }
}

}  // namespace assets
