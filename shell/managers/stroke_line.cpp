/*
 * Drops any points the line holds, then sets its shape; its colour stays untouched.
 */
#include "shell/managers/stroke_line.h"

#include "engine/ui/line_renderer.h"

namespace shell {

void SetUpStrokeLine(engine::LineRenderer& line) {
  line.SetPositionCount(0);
  line.SetWidths(5, 5);
  line.SetCornerVertices(10);
  line.SetCapVertices(10);
}

}  // namespace shell
