// Reports an unplayable clip path once.
#include "engine/audio/missing_clip_log.h"

#include "engine/platform/log.h"

namespace engine {

void MissingClipLog::Report(std::string_view path) {
  if (m_reported.contains(path)) return;
  m_reported.emplace(path);
  LogInfo("Audio clip not found: " + std::string(path) + " (it plays nothing)");
}

}  // namespace engine
