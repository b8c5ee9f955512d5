#pragma once
// A sound source on a scene object: one clip that plays (looped or not) and any number of
// overlapping one-shots.
//
//   auto& src = o.AddComponent<engine::AudioSource>();
//   src.SetClip("Raw/bgm1"); src.SetLoop(true); src.SetVolume(0.2f); src.Play();
//   src.PlayOneShot("Raw/ok", 1.0f);   // never cuts off the clip or other one-shots
//
// Volume applies to the clip and, multiplied by their scale, to one-shots started afterwards.
// A source never starts by itself. Stopping, or destroying the object, stops the clip (one-shots
// play to their end).
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource final : public Component {
 public:
  const std::string& Clip() const { return m_clip; }
  void SetClip(std::string path) { m_clip = std::move(path); }
  bool Loop() const { return m_loop; }
  void SetLoop(bool on) { m_loop = on; }
  float Volume() const { return m_volume; }
  void SetVolume(float v);

  // Starts the clip from its beginning (stopping it first if it plays).
  void Play();
  void Stop();
  bool IsPlaying() const;
  void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);

  void OnDestroy() override { Stop(); }
  std::string_view TypeName() const override { return "AudioSource"; }

 private:
  std::string m_clip;
  bool m_loop = false;
  float m_volume = 1;
  VoiceId m_voice = 0;
};

}  // namespace engine
