#pragma once
// Tunes written as steps of notes on a beat grid, played by a synthesizer instrument.
//
//   using namespace assets::notes;
//   const assets::Step melody[] = {{{E5}, 1}, {{G5, B5}, 1}, {{}, 2}};   // {} is a rest
//   assets::AddPart(mix, 0.5, kBell, melody);                            // 0.5 s a beat
//
// A note sounds for the instrument's gate (a fraction of its step) and then falls silent, so
// the last step of a loop never rings over the loop point.
#include <array>
#include <span>

#include "assets/synth.h"

namespace assets {

// MIDI note numbers of the natural notes the tunes use.
namespace notes {
// clang-format off
enum Note : int {
  E2 = 40, F2 = 41, G2 = 43, A2 = 45, B2 = 47,
  C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
  C4 = 60, D4 = 62, E4 = 64, G4 = 67, A4 = 69, B4 = 71,
  C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81,
  C6 = 84, E6 = 88, G6 = 91,
  C7 = 96, E7 = 100, G7 = 103,
};
// clang-format on
}  // namespace notes

double NoteHz(int note);

struct Instrument {
  float level = 1;
  Envelope envelope;
  double fmRatio = 1;
  double fmIndex = 0;
  double fmDecay = 0;
  double gate = 0.9;  // the part of its step a note sounds
};

struct Step {
  std::array<int, 3> notes;  // up to three notes at once; 0 is none
  double beats;
};

// Plays the steps one after another from the start of the mix.
void AddPart(Mix& mix, double beatSeconds, const Instrument& instrument, std::span<const Step> steps);

}  // namespace assets
