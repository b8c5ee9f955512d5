#pragma once
// The audio clips the app can play, by resource path ("Raw/click1").
//
//   library.Register("Raw/ok", [] { return SynthesizeOk(); });
//   const engine::PcmClip* clip = library.Get("Raw/ok");   // made on first use, then kept
//
// The project makes its clips itself (assets/), so a clip is a function that renders PCM.
// A path nobody registered gives null; the caller logs it and stays silent.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// 16-bit signed mono samples.
struct PcmClip {
  static constexpr int kSampleRate = 44100;
  std::vector<int16_t> samples;
  double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

class ClipLibrary {
 public:
  using Maker = std::function<PcmClip()>;

  void Register(std::string path, Maker maker);
  bool Has(std::string_view path) const;
  // The clip, rendered on first use; null when the path is unknown.
  const PcmClip* Get(std::string_view path);

 private:
  struct Entry {
    Maker maker;
    std::unique_ptr<PcmClip> clip;
  };
  std::map<std::string, Entry, std::less<>> m_entries;
};

}  // namespace engine
