#pragma once
// The sound backend of tests: it plays nothing and records every call with the clock's time.
//
//   engine::RecordingAudioBackend audio([&] { return clock.Now(); }, &clips);
//   ...
//   EXPECT_EQ(audio.PlayCount("Raw/ok"), 1);
//
// Rules: every call is recorded, also calls on voice 0 and on finished voices, with volumes as
// given (not clamped), so a test sees what the caller asked for. A play of a clip the library
// lacks is recorded with voice 0 and logged once per path. A looping voice plays until stopped;
// a one-shot plays until its clip's length has passed on the clock, and without a library (no
// lengths) it counts as finished at once. Clear forgets the record and the counts, not the voices.
//
// Memory stays bounded however long a script runs: the record keeps the last kKeptEvents calls
// (Events, Plays; a music fade makes 60 a second, so that is minutes of sound), while PlayCount
// counts every play since the start or the last Clear. A voice that has ended is forgotten once
// more than kKeptVoices voices are known, oldest first; a later call on it is recorded as on an
// unknown voice (no clip, volume 0).
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/missing_clip_log.h"

namespace engine {

struct AudioEvent {
  enum class Kind { Play, Stop, SetVolume };
  Kind kind;
  double time;
  VoiceId voice;
  std::string clip;  // the voice's clip, empty for an unknown voice
  float volume;      // the volume asked for (Play, SetVolume), else the voice's volume
  bool loop;
};

class RecordingAudioBackend final : public AudioBackend {
 public:
  static constexpr size_t kKeptEvents = 10000;
  static constexpr size_t kKeptVoices = 1000;

  // `now` gives the engine clock's time in seconds; `clips` (not owned, may be null) gives lengths.
  explicit RecordingAudioBackend(std::function<double()> now, ClipLibrary* clips = nullptr);

  VoiceId Play(const std::string& clipPath, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;

  // Gives the clip lengths later (the engine that owns the library is made after this backend).
  void SetLibrary(ClipLibrary* clips) { m_clips = clips; }
  const std::deque<AudioEvent>& Events() const { return m_events; }
  void Clear();
  std::vector<AudioEvent> Plays() const;
  int PlayCount(std::string_view clip) const;
  // The voice's last volume; 0 for voice 0 and unknown voices.
  float Volume(VoiceId voice) const;

 private:
  struct Voice {
    std::string clip;
    float volume;
    bool loop;
    double end;  // clock time when a one-shot is over
    bool stopped = false;
  };

  void Record(AudioEvent::Kind kind, VoiceId voice, float volume);
  void Keep(AudioEvent event);
  bool Playing(const Voice& voice) const;
  void ForgetEndedVoices();

  std::function<double()> m_now;
  ClipLibrary* m_clips;  // not owned
  std::deque<AudioEvent> m_events;
  std::map<std::string, int, std::less<>> m_playCounts;
  std::map<VoiceId, Voice> m_voices;
  VoiceId m_nextVoice = 1;
  MissingClipLog m_missing;
};

}  // namespace engine
