// One finished stroke: its line holds its own copy of the points.
#include "shell/managers/draw_line.h"

#include "engine/ui/line_renderer.h"
#include "shell/managers/component_lookup.h"
#include "shell/managers/stroke_line.h"

void CDrawLine::OnCreate() {
  m_LineRenderer = shell::Need<engine::LineRenderer>(&Object(), "CDrawLine", "LineRenderer");
  if (engine::LineRenderer* line = m_LineRenderer.Get()) shell::SetUpStrokeLine(*line);
  m_vecPointsList.clear();
}

void CDrawLine::CurrentValue(std::vector<engine::Vec3> pList) {
  m_vecPointsList = std::move(pList);
  if (engine::LineRenderer* line = m_LineRenderer.Get()) line->SetPositions(m_vecPointsList);
}
