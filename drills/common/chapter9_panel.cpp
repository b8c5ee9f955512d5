#include "drills/common/chapter9_panel.h"

namespace drills {

void BuildChapterNineAnswering(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec, bool point) {
  BuildEntryAnswering(world, parts, spec,
                      {.keysHideWithHint = false, .backSpace = "BackSpaceButton", .point = point ? "ShousuuTennButton" : nullptr});
}

}  // namespace drills
