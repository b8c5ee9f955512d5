#pragma once
// What plays sound: the SDL_mixer backend in the app, a recording backend in tests.
//
// A voice is one playing clip. Voice ids are never reused; 0 means "nothing plays" (a clip that
// is missing or a device that is absent), and every call accepts 0 and ids of finished voices.
#include <cstdint>
#include <string>

namespace engine {

using VoiceId = int64_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts `clipPath` at `volume` (0..1); a looping voice plays until stopped.
  virtual VoiceId Play(const std::string& clipPath, float volume, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace engine
