#pragma once
// Registers every sound the app plays under its resource path; each is synthesized on first use.
//
//   engine::ClipLibrary clips;
//   assets::RegisterSoundClips(clips);
//   clips.Get("Raw/ok");   // rendered now, kept afterwards
#include <span>
#include <string_view>

#include "engine/audio/clip_library.h"

namespace assets {

void RegisterSoundClips(engine::ClipLibrary& clips);
// The paths RegisterSoundClips registers, in its order.
std::span<const std::string_view> SoundClipPaths();

}  // namespace assets
