// The sound effects: one kept object, one audio source, every effect a one-shot on it.
#include "shell/managers/sound_maneger.h"

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "shell/managers/manager_instance.h"

// Plays each sound effect as a one-shot on a single audio source. Instance() finds the manager or
// builds its object, and Init() then fills the clip names and looks up the source. The public
// methods only choose a clip and a volume scale; all of them end in PlayOnce().
engine::Ref<CSoundManeger> CSoundManeger::m_SoundManager;

namespace {

constexpr float kClickVolume = 0.3f;

}  // namespace

CSoundManeger* CSoundManeger::Instance() {
  return shell::KeptInstance(
      m_SoundManager, "SoundManager", [](engine::SceneObject & holder) -> auto& {
        // The source has to be on the object before Init() runs, because Init() looks it up there.
        holder.AddComponent<engine::AudioSource>();
        CSoundManeger& made = holder.AddComponent<CSoundManeger>();
        made.Init();
        return made;
      });
}

void CSoundManeger::Init() {
  m_AS = Object().GetComponent<engine::AudioSource>();
  if (!m_AS) engine::LogError("CSoundManeger: " + Object().Path() + " has no audio source; effects stay silent");
  // This array and the paths below are matched by position, so a new effect needs an entry at the
  // same place in both. The last pair, for example, gives m_Bomb the clip "Raw/bomb2".
  std::string* clips[] = {&m_Magical_1, &m_OK,           &m_Wrong_1, &m_NextStage, &m_Click1,   &m_Click2,
                          &m_Click3,    &m_ChangeScreen, &m_Boing,   &m_Warning,   &m_GameOver, &m_Bomb};
  const char* paths[] = {"Raw/kira",   "Raw/ok",           "Raw/wrong1", "Raw/next_stage", "Raw/click1",   "Raw/click2",
                         "Raw/click3", "Raw/changescreen", "Raw/boing",  "Raw/warning",    "Raw/gameover", "Raw/bomb2"};
  for (size_t i = 0; i < std::size(paths); ++i) {
    *clips[i] = paths[i];
    // A missing clip is only logged; its path stays assigned and the loop goes on, so one run
    // reports every missing clip.
    if (!World().Clips().Has(paths[i])) engine::LogError(std::string("CSoundManeger: no sound clip ") + paths[i]);
  }
}

void CSoundManeger::PlayKira1() { PlayOnce(m_Magical_1, 1); }
void CSoundManeger::PlayOk() { PlayOnce(m_OK, 1); }
void CSoundManeger::PlayWrong1() { PlayOnce(m_Wrong_1, 1); }
void CSoundManeger::PlayNextStage() { PlayOnce(m_NextStage, 1); }
void CSoundManeger::PlayChangeScreen() { PlayOnce(m_ChangeScreen, 1); }
void CSoundManeger::PlayBoing() { PlayOnce(m_Boing, 1); }
void CSoundManeger::PlayWarning() { PlayOnce(m_Warning, 1); }
void CSoundManeger::PlayGameOver() { PlayOnce(m_GameOver, 1); }
void CSoundManeger::PlayBomb() { PlayOnce(m_Bomb, 1); }

// Clicks use the lower scale of 0.3, where the other effects play at 1.
void CSoundManeger::PlayClick(int nNumber) {
  if (nNumber == 1) PlayOnce(m_Click1, kClickVolume);
  if (nNumber == 2) PlayOnce(m_Click2, kClickVolume);
  if (nNumber == 3) PlayOnce(m_Click3, kClickVolume);
}

// With no audio source the call does nothing, so callers need no check of their own.
void CSoundManeger::PlayOnce(const std::string& clip, float volumeScale) {
  if (engine::AudioSource* source = m_AS.Get()) source->PlayOneShot(clip, volumeScale);
}
