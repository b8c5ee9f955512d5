#pragma once
// The backend of a machine without an audio device: nothing plays, every voice is 0.
//
//   std::unique_ptr<engine::AudioBackend> audio = std::make_unique<engine::SilentAudioBackend>();
#include "engine/audio/audio_backend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
 public:
  VoiceId Play(const std::string&, float, bool) override { return 0; }
  void SetVolume(VoiceId, float) override {}
  void Stop(VoiceId) override {}
  bool IsPlaying(VoiceId) const override { return false; }
};

}  // namespace engine
