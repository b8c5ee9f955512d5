// The recording backend: voices kept as data, the calls kept in a record of bounded length.
#include "engine/audio/recording_audio_backend.h"

#include <algorithm>

namespace engine {

// Turns each call into an event stamped with the clock and keeps voices as plain data, so whether
// one plays is worked out from the clock when asked, with no timer to update it. Play stores a
// voice with its end time; SetVolume and Stop change that voice, then log through Record, which
// looks it up again. Every event enters the record through Keep, which holds its bound.
RecordingAudioBackend::RecordingAudioBackend(std::function<double()> now, ClipLibrary* clips)
    : m_now(std::move(now)), m_clips(clips) {}

VoiceId RecordingAudioBackend::Play(const std::string& clipPath, float volume, bool loop) {
  const double now = m_now();
  // Counted before the library lookup, so a play of a missing clip counts too.
  ++m_playCounts[clipPath];
  double seconds = 0;
  if (m_clips) {
    const PcmClip* clip = m_clips->Get(clipPath);
    if (!clip) {
      m_missing.Report(clipPath);
      Keep({AudioEvent::Kind::Play, now, 0, clipPath, volume, loop});
      return 0;
    }
    seconds = clip->Seconds();
  }
  const VoiceId voice = m_nextVoice++;
  // A clip of 22050 samples started at 2.0 ends at 2.5; with no library the end equals now, which
  // Playing already treats as over.
  m_voices.emplace(voice, Voice{clipPath, volume, loop, now + seconds});
  // This may erase the voice just added, so the event below is built from the arguments, not from
  // the map.
  ForgetEndedVoices();
  Keep({AudioEvent::Kind::Play, now, voice, clipPath, volume, loop});
  return voice;
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
  auto it = m_voices.find(voice);
  if (it != m_voices.end()) it->second.volume = volume;
  Record(AudioEvent::Kind::SetVolume, voice, volume);
}

void RecordingAudioBackend::Stop(VoiceId voice) {
  auto it = m_voices.find(voice);
  if (it != m_voices.end()) it->second.stopped = true;
  Record(AudioEvent::Kind::Stop, voice, Volume(voice));
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
  auto it = m_voices.find(voice);
  return it != m_voices.end() && Playing(it->second);
}

void RecordingAudioBackend::Clear() {
  // m_nextVoice is left alone, so ids stay unique across a Clear.
  m_events.clear();
  m_playCounts.clear();
}

std::vector<AudioEvent> RecordingAudioBackend::Plays() const {
  std::vector<AudioEvent> plays;
  std::copy_if(m_events.begin(), m_events.end(), std::back_inserter(plays),
               [](const AudioEvent& e) { return e.kind == AudioEvent::Kind::Play; });
  return plays;
}

int RecordingAudioBackend::PlayCount(std::string_view clip) const {
  const auto it = m_playCounts.find(clip);
  return it == m_playCounts.end() ? 0 : it->second;
}

float RecordingAudioBackend::Volume(VoiceId voice) const {
  auto it = m_voices.find(voice);
  return it == m_voices.end() ? 0.0f : it->second.volume;
}

void RecordingAudioBackend::Record(AudioEvent::Kind kind, VoiceId voice, float volume) {
  auto it = m_voices.find(voice);
  const bool known = it != m_voices.end();
  Keep({kind, m_now(), voice, known ? it->second.clip : std::string(), volume, known && it->second.loop});
}

void RecordingAudioBackend::Keep(AudioEvent event) {
  if (m_events.size() == kKeptEvents) m_events.pop_front();
  m_events.push_back(std::move(event));
}

bool RecordingAudioBackend::Playing(const Voice& voice) const {
  return !voice.stopped && (voice.loop || m_now() < voice.end);
}

// Forgets ended voices, oldest first, down to half the bound, so that the walk is paid once per
// kKeptVoices / 2 plays.
void RecordingAudioBackend::ForgetEndedVoices() {
  if (m_voices.size() <= kKeptVoices) return;
  // Ids only grow, so map order is oldest first. With 1001 ended voices, 501 go and 500 stay;
  // voices still playing are skipped, even if that leaves more than half.
  for (auto it = m_voices.begin(); it != m_voices.end() && m_voices.size() > kKeptVoices / 2;)
    it = Playing(it->second) ? std::next(it) : m_voices.erase(it);
}

}  // namespace engine
