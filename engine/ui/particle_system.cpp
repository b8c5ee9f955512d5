/*
 * Times a burst from the clock reading taken in Play; playing again restarts its full duration.
 */
#include "engine/ui/particle_system.h"

#include "engine/scene/engine.h"

namespace engine {

void ParticleSystem::Play() {
  m_playing = true;
  m_playedAt = World().Clock().Time();
  NoteDrawChange();
}

bool ParticleSystem::IsPlaying() const { return m_playing && World().Clock().Time() - m_playedAt < m_duration; }

}  // namespace engine
