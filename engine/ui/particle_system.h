#pragma once
// A short burst of sparkles about the object's position (the renderer draws it from the time it
// was played; a burst lasts Duration() seconds).
//
//   o.AddComponent<engine::ParticleSystem>().Play();
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class ParticleSystem final : public Component {
 public:
  void Play();
  void Stop() { SetDrawn(m_playing, false); }
  // Playing until stopped or until the burst has run its length.
  bool IsPlaying() const;
  // Clock time of the last Play().
  double PlayedAt() const { return m_playedAt; }
  float Duration() const { return m_duration; }
  void SetDuration(float seconds) { SetDrawn(m_duration, seconds); }
  Color GetColor() const { return m_color; }
  void SetColor(Color c) { SetDrawn(m_color, c); }

  bool Draws() const override { return true; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }
  std::string_view TypeName() const override { return "ParticleSystem"; }
  ComponentRole Role() const override { return ComponentRole::Particles; }

 private:
  bool m_playing = false;
  double m_playedAt = 0;
  float m_duration = 1.0f;
  Color m_color{1.0f, 0.9f, 0.3f, 1};
};

}  // namespace engine
