#pragma once
// A small synthesizer for the sounds the app makes itself: FM tones and band-passed noise with
// envelopes, mixed into a buffer and finished as 16-bit PCM at a chosen peak level.
//
//   assets::Mix mix(0.4);                                          // seconds
//   mix.AddTone({.length = 0.3, .frequency = 880, .envelope = {.decay = 0.1}});
//   engine::PcmClip clip = mix.Finish(-9);                         // peak at -9 dBFS
//
// Rules: a sound starts from silence and its release reaches silence at the end of its length,
// so nothing spills past it and a looping buffer joins without a click. A sound that would run
// past the buffer is shortened, its release kept. A decaying sound stops once it is 60 dB down.
#include <cstdint>
#include <vector>

#include "engine/audio/clip_library.h"

namespace assets {

struct Envelope {
  double attack = 0.005;  // seconds of linear rise from silence
  double decay = 0;       // time constant (s) of an exponential fall from the start; 0 holds
  double release = 0.03;  // seconds of linear fall to silence at the end
};

struct Tone {
  double start = 0;        // seconds from the clip's start
  double length = 0.2;     // seconds, release included
  double frequency = 440;  // Hz at the start
  double glideTo = 0;      // Hz at the end, reached on an exponential curve; 0 keeps the pitch
  float level = 1;
  Envelope envelope;
  double fmRatio = 1;      // modulator frequency over carrier frequency
  double fmIndex = 0;      // modulation depth in radians; 0 gives a pure sine
  double fmDecay = 0;      // time constant (s) of the depth's fall; 0 holds it
  double wobbleHz = 0;     // a pitch wobble: a spring, a vibrato
  double wobbleDepth = 0;  // fraction of the pitch
  double wobbleDecay = 0;  // time constant (s) of the wobble's fall; 0 holds it
};

struct Noise {
  double start = 0;
  double length = 0.3;
  float level = 1;
  Envelope envelope;
  double centre = 1000;  // Hz, the band-pass centre at the start
  double centreTo = 0;   // Hz at the end, reached on an exponential curve; 0 keeps it
  double q = 1;          // higher is a narrower band
  uint32_t seed = 1;
};

class Mix {
 public:
  explicit Mix(double seconds);
  void AddTone(const Tone& tone);
  void AddNoise(const Noise& noise);
  // Adds another mix from `start` seconds on; what would run past the end is left out.
  void Add(const Mix& other, double start);
  // The mix scaled so that its loudest sample sits at `peakDb` dBFS.
  engine::PcmClip Finish(double peakDb) const;

 private:
  std::vector<float> m_samples;
};

}  // namespace assets
