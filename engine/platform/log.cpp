/*
 * Sends each line through one global pointer, either into a capture's records or to stderr; live
 * captures form a stack linked through that pointer.
 */
#include "engine/platform/log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* g_capture = nullptr;
}

void Write(LogLevel level, std::string_view text) {
  if (g_capture) {
    g_capture->m_records.push_back({level, std::string(text)});
    return;
  }
  // A string_view need not end in a null, so the precision bounds the read.
  std::fprintf(stderr, "[%s] %.*s\n", level == LogLevel::Error ? "error" : "info", static_cast<int>(text.size()),
               text.data());
}

void LogInfo(std::string_view text) { Write(LogLevel::Info, text); }
void LogError(std::string_view text) { Write(LogLevel::Error, text); }

LogCapture::LogCapture() : m_outer(g_capture) { g_capture = this; }
// Captures must end in reverse order of construction, as nested locals do, or the pointer would
// name a dead one.
LogCapture::~LogCapture() { g_capture = m_outer; }

bool LogCapture::Contains(std::string_view text) const {
  for (const LogRecord& r : m_records)
    if (r.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
