#pragma once
// The line set-up shared by the live free-drawing stroke and every finished stroke: no points,
// width 5 at both ends, rounded joins and caps of 10 vertices each. Positions are world points;
// colour comes from the renderer as the scene made it.
//
//   shell::SetUpStrokeLine(*Object().GetComponent<engine::LineRenderer>());
namespace engine {
class LineRenderer;
}

namespace shell {

void SetUpStrokeLine(engine::LineRenderer& line);

}  // namespace shell
