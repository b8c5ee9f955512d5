#pragma once
// The sound effects, played by role as overlapping one-shots on one audio source.
//
//   CSoundManeger::Instance()->PlayClick(2);   // never null
//
// The object "SoundManager" is made on first use and kept across scene loads.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CSoundManeger final : public engine::Component {
 public:
  static CSoundManeger* Instance();

  void PlayKira1();
  void PlayOk();
  void PlayWrong1();
  void PlayNextStage();
  // Click 1, 2 or 3 at volume scale 0.3; any other number plays nothing.
  void PlayClick(int nNumber);
  void PlayChangeScreen();
  void PlayBoing();
  void PlayWarning();
  void PlayGameOver();
  void PlayBomb();

  std::string_view TypeName() const override { return "CSoundManeger"; }

 private:
  void Init();
  void PlayOnce(const std::string& clip, float volumeScale);

  engine::Ref<engine::AudioSource> m_AS;
  std::string m_Magical_1, m_OK, m_Wrong_1, m_NextStage, m_Click1, m_Click2, m_Click3, m_ChangeScreen, m_Boing,
      m_Warning, m_GameOver, m_Bomb;

  static engine::Ref<CSoundManeger> m_SoundManager;
};
