// Writes every sound of the app as a WAV file, to listen to them, and prints each one's length,
// peak level and render time.
//
//   render_clips OUT_DIR
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "assets/sound_clips.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/wav_encoding.h"

namespace {

double PeakDb(const engine::PcmClip& clip) {
  int peak = 0;
  for (int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak > 0 ? 20 * std::log10(peak / 32767.0) : -INFINITY;
}

}  // namespace

int main(int argc, char** argv) {
  // An option is never a folder name (a mistyped "--help" must not become a folder of clips).
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "cannot make %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }

  engine::ClipLibrary clips;
  assets::RegisterSoundClips(clips);
  double totalMs = 0;
  std::printf("%-18s %8s %9s %9s\n", "clip", "seconds", "peak dB", "render ms");
  for (std::string_view path : assets::SoundClipPaths()) {
    const auto start = std::chrono::steady_clock::now();
    const engine::PcmClip& clip = *clips.Get(path);
    const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - start;
    totalMs += ms.count();
    std::printf("%-18.*s %8.3f %9.1f %9.2f\n", static_cast<int>(path.size()), path.data(), clip.Seconds(), PeakDb(clip),
                ms.count());

    const std::string name(path.substr(path.find('/') + 1));
    const std::vector<uint8_t> wav = engine::EncodeWav(clip);
    std::ofstream file(folder / (name + ".wav"), std::ios::binary);
    file.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    if (!file) {
      std::fprintf(stderr, "cannot write %s.wav\n", name.c_str());
      return 1;
    }
  }
  std::printf("all clips rendered in %.1f ms\n", totalMs);
  return 0;
}
