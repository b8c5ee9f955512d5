#pragma once
// The looping background music with volume fades.
//
//   CBGMManeger* music = CBGMManeger::Instance();   // never null
//   music->SetClip(1);
//   music->PlayFadeIn(0.2f, 1.0f);
//
// The object "BGMManager" is made on first use and kept across scene loads. A fade-in stops the
// volume fades still running (so an old fade-out cannot silence the new music).
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CBGMManeger final : public engine::Component {
 public:
  static CBGMManeger* Instance();

  void SetClip(int nNumber);
  void PlayBGM();
  void PlayBGM(float fVolume);
  void PlayFadeIn(float fVolume, float fTime);
  void VolumeFadeOut(float fTime);
  void StopBGM();

  float m_Volume = 0;

  std::string_view TypeName() const override { return "CBGMManeger"; }

 private:
  void SetUp();
  void VolumeFadeOutComplete();
  void StopFades();

  engine::Ref<engine::AudioSource> m_AS;
  std::string m_BGM1, m_BGM2, m_BGM3;

  static engine::Ref<CBGMManeger> m_BGMManager;
};
