/*
 * Gives bounds-checked access to the polyline's points and reports changes for redrawing.
 */
#include "engine/ui/line_renderer.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) count = 0;
  if (static_cast<size_t>(count) == m_positions.size()) return;
  // Growing {A, B} to four points gives A, B, B, B, so the added segments have zero length until
  // set.
  const Vec3 fill = m_positions.empty() ? Vec3{} : m_positions.back();
  m_positions.resize(static_cast<size_t>(count), fill);
  NoteDrawChange();
}

Vec3 LineRenderer::Position(int index) const {
  if (index < 0 || index >= PositionCount()) return {};
  return m_positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index < 0 || index >= PositionCount()) return;
  SetDrawn(m_positions[static_cast<size_t>(index)], p);
}

}  // namespace engine
