#pragma once
// A clip as the bytes of a WAV file (16-bit PCM, mono, the clip's sample rate), for the mixer to
// load from memory and for writing clips to disk to listen to them.
//
//   std::vector<uint8_t> bytes = engine::EncodeWav(clip);
#include <cstdint>
#include <vector>

#include "engine/audio/clip_library.h"

namespace engine {

std::vector<uint8_t> EncodeWav(const PcmClip& clip);

}  // namespace engine
