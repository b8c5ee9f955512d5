/*
 * Keeps the logging header out of the template's own header.
 */
#include "drills/common/candidate_list.h"

#include "engine/platform/log.h"

namespace drills {

void LogEmptyCandidateList() { engine::LogError("Empty candidate list: taking the ranges' lower ends"); }

}  // namespace drills
