#pragma once
// The app's three background tunes: gentle, pentatonic, seamless loops of 12-15 s that peak at
// -12 dBFS (the music plays quietly under the effects).
//
//   engine::PcmClip menu = assets::MakeMenuTune();
#include "engine/audio/clip_library.h"

namespace assets {

engine::PcmClip MakeMenuTune();      // bright marimba tune, 128 beats a minute
engine::PcmClip MakePracticeTune();  // a calm waltz that keeps out of the way while a child thinks
engine::PcmClip MakeGameTune();      // a livelier tune in a minor key

}  // namespace assets
