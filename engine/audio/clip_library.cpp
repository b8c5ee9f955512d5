// The clip library: a clip is rendered by its maker on first use and kept for the run.
//
// A path registered twice keeps its first maker (a pointer handed out by Get must stay valid).
#include "engine/audio/clip_library.h"

#include "engine/platform/log.h"

namespace engine {

void ClipLibrary::Register(std::string path, Maker maker) {
  if (!maker) {
    LogError("Audio clip " + path + " registered without a maker; ignored");
    return;
  }
  if (m_entries.contains(path)) {
    LogError("Audio clip " + path + " registered twice; the first one stays");
    return;
  }
  m_entries.emplace(std::move(path), Entry{std::move(maker), nullptr});
}

bool ClipLibrary::Has(std::string_view path) const { return m_entries.find(path) != m_entries.end(); }

const PcmClip* ClipLibrary::Get(std::string_view path) {
  auto it = m_entries.find(path);
  if (it == m_entries.end()) return nullptr;
  Entry& entry = it->second;
  if (!entry.clip) entry.clip = std::make_unique<PcmClip>(entry.maker());
  return entry.clip.get();
}

}  // namespace engine
