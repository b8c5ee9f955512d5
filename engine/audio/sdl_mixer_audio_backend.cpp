// The SDL_mixer backend: the mixer opened in the clips' own format (16-bit mono at 44.1 kHz; SDL
// converts its output to what the device takes), so a clip plays straight from the library's
// samples and lives once; one mixer channel per voice.
#include "engine/audio/sdl_mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/silent_audio_backend.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// 1024 frames (23 ms) keeps a tap's click close to the tap without starving slow machines.
constexpr int kBufferFrames = 1024;
constexpr int kClipChannels = 1;

// Shared by all instances: set once Open succeeds and cleared by the destructor, so one backend at
// a time owns the mixer.
bool g_deviceOpen = false;

// Maps 0..1 onto SDL_mixer's whole steps up to 128 and clamps the rest: 0.2 gives 25.6, rounded to
// 26.
int MixerVolume(float volume) {
  if (!(volume > 0)) return 0;  // also NaN
  if (volume >= 1) return MIX_MAX_VOLUME;
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::unique_ptr<AudioBackend> RunSilent(const std::string& reason) {
  LogInfo("No audio device (" + reason + "); the app runs silent");
  return std::make_unique<SilentAudioBackend>();
}

}  // namespace

void SdlMixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<AudioBackend> SdlMixerAudioBackend::Open(ClipLibrary& clips) {
  if (g_deviceOpen) {
    LogError("The audio device is already open; this second backend stays silent");
    return std::make_unique<SilentAudioBackend>();
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return RunSilent(SDL_GetError());
  // No change of format allowed: the mixer then mixes the clips as they are.
  if (Mix_OpenAudioDevice(PcmClip::kSampleRate, AUDIO_S16SYS, kClipChannels, kBufferFrames, nullptr, 0) != 0) {
    const std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return RunSilent(reason);
  }
  Mix_AllocateChannels(kChannels);
  g_deviceOpen = true;
  return std::unique_ptr<AudioBackend>(new SdlMixerAudioBackend(clips));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(ClipLibrary& clips) : m_clips(clips) {}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  // Channel -1 means all channels; playback has to end before the chunks it reads are freed.
  Mix_HaltChannel(-1);
  m_chunks.clear();  // chunks go before the device they were converted for
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_deviceOpen = false;
}

// Takes the lowest channel that is not playing. When all are busy the new sound is dropped and
// running ones are left alone.
VoiceId SdlMixerAudioBackend::Play(const std::string& clipPath, float volume, bool loop) {
  Mix_Chunk* chunk = Chunk(clipPath);
  if (!chunk) return 0;
  int channel = 0;
  while (channel < kChannels && Mix_Playing(channel)) ++channel;
  if (channel == kChannels) {
    LogInfo("All audio channels are busy; " + clipPath + " is dropped");
    return 0;
  }
  // The volume goes first so the voice never starts at its channel's previous volume.
  Mix_Volume(channel, MixerVolume(volume));
  // The count is of repeats: -1 loops without end, 0 plays once.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    LogError("Audio clip " + clipPath + " failed to play: " + Mix_GetError());
    return 0;
  }
  const VoiceId voice = m_nextVoice++;
  // Overwriting the entry retires the channel's previous voice, so calls with that old id no
  // longer reach the channel.
  m_channelVoices[channel] = voice;
  return voice;
}

void SdlMixerAudioBackend::SetVolume(VoiceId voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

// The channel keeps its voice id after the halt; IsPlaying is still right because it also asks the
// mixer.
void SdlMixerAudioBackend::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_HaltChannel(channel);
}

bool SdlMixerAudioBackend::IsPlaying(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel);
}

Mix_Chunk* SdlMixerAudioBackend::Chunk(const std::string& clipPath) {
  auto cached = m_chunks.find(clipPath);
  if (cached != m_chunks.end()) return cached->second.get();

  const PcmClip* clip = m_clips.Get(clipPath);
  if (!clip) {
    m_missing.Report(clipPath);
    return nullptr;
  }
  Mix_Chunk* chunk = nullptr;
  if (clip->samples.empty()) {
    LogError("Audio clip " + clipPath + " is empty; it plays nothing");
  } else {
    // The chunk plays the library's samples where they lie (the mixer only reads them, and frees
    // them not): the library outlives the backend.
    auto* samples = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples.data()));
    chunk = Mix_QuickLoad_RAW(samples, static_cast<Uint32>(clip->samples.size() * sizeof(int16_t)));
    if (!chunk) LogError("Audio clip " + clipPath + " failed to load: " + Mix_GetError());
  }
  m_chunks.emplace(clipPath, ChunkPtr(chunk));
  return chunk;
}

int SdlMixerAudioBackend::ChannelOf(VoiceId voice) const {
  // Channels that have not played yet may hold no real voice, so 0 must not be searched for; it
  // means that nothing plays.
  if (voice <= 0) return -1;
  for (int channel = 0; channel < kChannels; ++channel)
    if (m_channelVoices[channel] == voice) return channel;
  return -1;
}

}  // namespace engine
