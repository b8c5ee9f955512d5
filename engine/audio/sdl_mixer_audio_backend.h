#pragma once
// The app's sound: clips of the library played through SDL_mixer.
//
//   std::unique_ptr<engine::AudioBackend> audio = engine::SdlMixerAudioBackend::Open(clips);
//
// Rules: Open falls back to a silent backend, with one info line, when no device opens (and
// with an error line when a mixer backend is already open: SDL_mixer has one device). The mixer
// mixes in the clips' own format, so a clip plays from the library's samples: no copy is made.
// Each voice has its own mixer channel, so one-shots overlap and never cut each other off; when
// every channel is busy the new sound is dropped with a log line. A channel is reused once its
// voice is over, and a voice id is never reused, so a stale id never touches the newer voice on
// its channel. Volumes are clamped to 0..1. The library must outlive the backend; the device
// closes with the backend.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/missing_clip_log.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerAudioBackend final : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  static std::unique_ptr<AudioBackend> Open(ClipLibrary& clips);
  ~SdlMixerAudioBackend() override;
  SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
  SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

  VoiceId Play(const std::string& clipPath, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

  explicit SdlMixerAudioBackend(ClipLibrary& clips);
  // The clip's mixer chunk, loaded on first use; null when it cannot be played.
  Mix_Chunk* Chunk(const std::string& clipPath);
  // The channel that plays the voice, or -1 when the voice is over or was never there.
  int ChannelOf(VoiceId voice) const;

  ClipLibrary& m_clips;
  std::map<std::string, ChunkPtr, std::less<>> m_chunks;  // null: the clip failed to load
  std::array<VoiceId, kChannels> m_channelVoices{};       // the last voice started on each channel
  VoiceId m_nextVoice = 1;
  MissingClipLog m_missing;
};

}  // namespace engine
