// The table of the app's sounds: resource path and the recipe that makes it.
#include "assets/sound_clips.h"

#include <array>
#include <string>

#include "assets/music_tunes.h"
#include "assets/sound_effects.h"

namespace assets {
namespace {

// The recipe is a plain function pointer, so the table can be constexpr; a lambda in it must
// capture nothing.
struct SoundClip {
  std::string_view path;
  engine::PcmClip (*make)();
};

// A row added here is both registered and listed, as the registration and the path list are built
// from this table.
constexpr SoundClip kSoundClips[] = {
    {"Raw/kira", MakeSparkle},
    {"Raw/ok", MakeOkChime},
    {"Raw/wrong1", MakeWrongBuzz},
    {"Raw/next_stage", MakeFanfare},
    {"Raw/click1", [] { return MakeTick(1500, 0.035); }},
    {"Raw/click2", [] { return MakeTick(2100, 0.025); }},
    {"Raw/click3", [] { return MakeTick(1000, 0.05); }},
    {"Raw/changescreen", MakeWhoosh},
    {"Raw/boing", MakeBoing},
    {"Raw/warning", MakeWarningBeeps},
    {"Raw/gameover", MakeGameOverPhrase},
    {"Raw/bomb2", MakeThump},
    {"Raw/bgm1", MakeMenuTune},
    {"Raw/bgm2", MakePracticeTune},
    {"Raw/game_bgm1", MakeGameTune},
};

// Copied at compile time into an array of its own, because a span of paths needs them side by
// side.
constexpr auto kPaths = [] {
  std::array<std::string_view, std::size(kSoundClips)> paths{};
  for (size_t i = 0; i < paths.size(); ++i) paths[i] = kSoundClips[i].path;
  return paths;
}();

}  // namespace

void RegisterSoundClips(engine::ClipLibrary& clips) {
  // Hands over the recipe without running it.
  for (const SoundClip& clip : kSoundClips) clips.Register(std::string(clip.path), clip.make);
}

// The array has static storage, so the span stays valid for the whole run.
std::span<const std::string_view> SoundClipPaths() { return kPaths; }

}  // namespace assets
