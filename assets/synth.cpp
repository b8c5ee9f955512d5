// The synthesizer: table-lookup sine oscillators on 32-bit phase accumulators (which wrap by
// themselves), exponential envelopes kept as per-sample factors, a state-variable band-pass for
// noise. No sine or exponential is computed per sample of a tone, which keeps rendering cheap.
#include "assets/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace assets {
namespace {

constexpr double kRate = engine::PcmClip::kSampleRate;
constexpr double kCycle = 4294967296.0;  // one turn of a 32-bit phase
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;
constexpr int kFractionBits = 32 - kTableBits;
constexpr double kSilenceDecays = 6.9;  // time constants until an exponential is 60 dB down

// One cycle of a sine, with a guard entry so interpolation never wraps.
const std::array<float, kTableSize + 1>& SineTable() {
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kTableSize));
    return t;
  }();
  return table;
}

float Sine(const float* table, uint32_t phase) {
  const uint32_t index = phase >> kFractionBits;
  constexpr float kFractionScale = 1.0f / (1u << kFractionBits);
  const float fraction = static_cast<float>(phase & ((1u << kFractionBits) - 1)) * kFractionScale;
  return table[index] + (table[index + 1] - table[index]) * fraction;
}

// A turn count (any sign, any size) as a 32-bit phase, wrapping as a phase does.
uint32_t Phase(double turns) {
  return static_cast<uint32_t>(static_cast<int64_t>(std::llround((turns - std::floor(turns)) * kCycle)));
}

// Per-sample factor of an exponential fall with time constant `seconds` (0: none).
double FallPerSample(double seconds) { return seconds > 0 ? std::exp(-1.0 / (seconds * kRate)) : 1.0; }

// Per-sample factor that takes `from` to `to` over `samples` (1 when there is no change).
double SweepPerSample(double from, double to, int samples) {
  return to > 0 && samples > 0 ? std::pow(to / from, 1.0 / samples) : 1.0;
}

// The samples a sound covers in the buffer, and its envelope rates.
struct Span {
  int first = 0;
  int count = 0;
  float attackRate = 0;   // gain gained per sample while rising
  float releaseRate = 0;  // gain lost per sample while falling
  double decay = 1;       // gain factor per sample

  Span(const Envelope& envelope, double start, double length, size_t bufferSize) {
    first = static_cast<int>(std::lround(start * kRate));
    double seconds = length;
    if (envelope.decay > 0) seconds = std::min(seconds, envelope.attack + kSilenceDecays * envelope.decay);
    count = std::clamp(static_cast<int>(std::lround(seconds * kRate)), 0,
                       std::max(0, static_cast<int>(bufferSize) - first));
    const double attack = std::max(1.0, envelope.attack * kRate);
    const double release = std::clamp(envelope.release * kRate, 1.0, std::max(1.0, count - attack));
    attackRate = static_cast<float>(1.0 / attack);
    releaseRate = static_cast<float>(1.0 / release);
    decay = FallPerSample(envelope.decay);
  }

  // The rise and the release at sample n of the sound (the decay is kept by the caller).
  float Gate(int n) const { return std::min({1.0f, (n + 1) * attackRate, (count - n) * releaseRate}); }
};

}  // namespace

Mix::Mix(double seconds) : m_samples(static_cast<size_t>(std::max(0L, std::lround(seconds * kRate)))) {}

void Mix::AddTone(const Tone& tone) {
  const Span span(tone.envelope, tone.start, tone.length, m_samples.size());
  if (span.count <= 0 || span.first < 0) return;
  const float* table = SineTable().data();
  float* out = m_samples.data() + span.first;

  double step = tone.frequency / kRate * kCycle;  // carrier phase per sample
  const double glide = SweepPerSample(tone.frequency, tone.glideTo, span.count);
  const auto decay = static_cast<float>(span.decay);
  const auto fmDecay = static_cast<float>(FallPerSample(tone.fmDecay));
  const auto wobbleDecay = static_cast<float>(FallPerSample(tone.wobbleDecay));
  const uint32_t wobbleStep = Phase(tone.wobbleHz / kRate);

  uint32_t carrier = 0, modulator = 0, wobble = 0;
  float amplitude = tone.level;
  auto fmDepth = static_cast<float>(tone.fmIndex * kCycle / (2 * std::numbers::pi));  // in phase units
  auto wobbleDepth = static_cast<float>(tone.wobbleDepth);
  for (int n = 0; n < span.count; ++n) {
    const auto offset = static_cast<int64_t>(fmDepth * Sine(table, modulator));
    out[n] += amplitude * span.Gate(n) * Sine(table, carrier + static_cast<uint32_t>(offset));

    const double bent = step * (1 + wobbleDepth * Sine(table, wobble));
    carrier += static_cast<uint32_t>(static_cast<int64_t>(bent));
    modulator += static_cast<uint32_t>(static_cast<int64_t>(bent * tone.fmRatio));
    wobble += wobbleStep;
    step *= glide;
    amplitude *= decay;
    fmDepth *= fmDecay;
    wobbleDepth *= wobbleDecay;
  }
}

void Mix::AddNoise(const Noise& noise) {
  const Span span(noise.envelope, noise.start, noise.length, m_samples.size());
  if (span.count <= 0 || span.first < 0) return;
  float* out = m_samples.data() + span.first;

  uint32_t state = noise.seed ? noise.seed : 1;
  double centre = noise.centre;
  const double sweep = SweepPerSample(noise.centre, noise.centreTo, span.count);
  const double damping = 1 / noise.q;
  double low = 0, band = 0, amplitude = noise.level;
  for (int n = 0; n < span.count; ++n) {
    state ^= state << 13;  // xorshift32
    state ^= state >> 17;
    state ^= state << 5;
    const double white = static_cast<int32_t>(state) * (1.0 / 2147483648.0);
    const double tuning = 2 * std::sin(std::numbers::pi * std::min(centre, kRate / 6) / kRate);
    low += tuning * band;
    band += tuning * (white - low - damping * band);
    out[n] += static_cast<float>(amplitude * band) * span.Gate(n);
    centre *= sweep;
    amplitude *= span.decay;
  }
}

void Mix::Add(const Mix& other, double start) {
  const auto first = static_cast<size_t>(std::max(0L, std::lround(start * kRate)));
  const size_t room = m_samples.size() - std::min(first, m_samples.size());
  const size_t count = std::min(other.m_samples.size(), room);
  for (size_t n = 0; n < count; ++n) m_samples[first + n] += other.m_samples[n];
}

engine::PcmClip Mix::Finish(double peakDb) const {
  float peak = 0;
  for (float s : m_samples) peak = std::max(peak, std::abs(s));
  const auto scale = static_cast<float>(peak > 0 ? std::pow(10.0, peakDb / 20) * 32767 / peak : 0);
  engine::PcmClip clip;
  clip.samples.resize(m_samples.size());
  for (size_t n = 0; n < m_samples.size(); ++n) {
    const float scaled = std::clamp(m_samples[n] * scale, -32767.0f, 32767.0f);
    clip.samples[n] = static_cast<int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));  // rounded
  }
  return clip;
}

}  // namespace assets
