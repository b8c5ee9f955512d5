/*
 * Remembers the voice of the current clip so that it can be changed or stopped later; one-shots
 * are started without keeping their voice.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/engine.h"

namespace engine {

void AudioSource::SetVolume(float v) {
  m_volume = v < 0 ? 0 : (v > 1 ? 1 : v);
  if (m_voice) World().Audio().SetVolume(m_voice, m_volume);
}

void AudioSource::Play() {
  Stop();
  if (!m_clip.empty()) m_voice = World().Audio().Play(m_clip, m_volume, m_loop);
}

void AudioSource::Stop() {
  if (!m_voice) return;
  World().Audio().Stop(m_voice);
  // Zero marks that no clip voice is held, so a second Stop sends nothing.
  m_voice = 0;
}

bool AudioSource::IsPlaying() const { return m_voice && World().Audio().IsPlaying(m_voice); }

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
  World().Audio().Play(clip, m_volume * volumeScale, false);
}

}  // namespace engine
