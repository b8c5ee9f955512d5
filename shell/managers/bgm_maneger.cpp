// The background music: one kept looping source, started with a volume fade and faded out.
#include "shell/managers/bgm_maneger.h"

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/time/tween.h"
#include "shell/managers/manager_instance.h"

engine::Ref<CBGMManeger> CBGMManeger::m_BGMManager;

CBGMManeger* CBGMManeger::Instance() {
  return shell::KeptInstance(
      m_BGMManager, "BGMManager", [](engine::SceneObject & holder) -> auto& {
        holder.AddComponent<engine::AudioSource>().SetLoop(true);
        CBGMManeger& made = holder.AddComponent<CBGMManeger>();
        made.SetUp();
        return made;
      });
}

void CBGMManeger::SetUp() {
  m_AS = Object().GetComponent<engine::AudioSource>();
  if (!m_AS) engine::LogError("CBGMManeger: " + Object().Path() + " has no audio source; the music stays silent");
  m_BGM1 = "Raw/bgm1";
  m_BGM2 = "Raw/bgm2";
  m_BGM3 = "Raw/game_bgm1";
  for (const std::string* track : {&m_BGM1, &m_BGM2, &m_BGM3})
    if (!World().Clips().Has(*track)) engine::LogError("CBGMManeger: no music clip " + *track);
  m_Volume = 0;
}

void CBGMManeger::SetClip(int nNumber) {
  engine::AudioSource* source = m_AS.Get();
  if (!source) return;
  if (nNumber == 1) source->SetClip(m_BGM1);
  if (nNumber == 2) source->SetClip(m_BGM2);
  if (nNumber == 3) source->SetClip(m_BGM3);
}

void CBGMManeger::PlayBGM() { PlayBGM(1.0f); }

void CBGMManeger::PlayBGM(float fVolume) {
  engine::AudioSource* source = m_AS.Get();
  if (!source) return;
  StopFades();
  m_Volume = fVolume;
  source->SetVolume(fVolume);
  source->Play();
}

void CBGMManeger::PlayFadeIn(float fVolume, float fTime) {
  engine::AudioSource* source = m_AS.Get();
  if (!source) return;
  StopFades();
  source->SetVolume(0);  // before the start, so not a sample plays at the old volume
  source->Play();
  m_Volume = fVolume;
  engine::Tween::Fade(*source, fVolume, fTime).SetEase(engine::Ease::InQuad);
}

void CBGMManeger::VolumeFadeOut(float fTime) {
  engine::AudioSource* source = m_AS.Get();
  if (!source) return;
  // Fades out run side by side (the chapter menu starts two): the first to end stops the music.
  source->SetVolume(m_Volume);
  engine::Tween::Fade(*source, 0, fTime).OnComplete([this] { VolumeFadeOutComplete(); });
}

void CBGMManeger::VolumeFadeOutComplete() { StopBGM(); }

void CBGMManeger::StopBGM() {
  if (engine::AudioSource* source = m_AS.Get()) source->Stop();
}

void CBGMManeger::StopFades() {
  // An earlier fade-out must not silence or stop the music started now.
  if (engine::AudioSource* source = m_AS.Get()) engine::Tween::KillTarget(source->Object());
}
