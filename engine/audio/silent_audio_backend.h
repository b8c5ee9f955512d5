#pragma once
// Plays nothing: the app's sound when no audio device can be opened.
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
