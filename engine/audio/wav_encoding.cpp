// WAV bytes of a clip: the canonical 44-byte header, then little-endian samples.
#include "engine/audio/wav_encoding.h"

#include <string_view>

namespace engine {
namespace {

// Fills a buffer of known size front to back.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<uint8_t>& out) : m_out(out) {}
  void Text(std::string_view text) {
    for (char c : text) m_out[m_next++] = static_cast<uint8_t>(c);
  }
  void LittleEndian(uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) m_out[m_next++] = static_cast<uint8_t>(value >> (8 * i));
  }

 private:
  std::vector<uint8_t>& m_out;
  size_t m_next = 0;
};

}  // namespace

std::vector<uint8_t> EncodeWav(const PcmClip& clip) {
  constexpr uint32_t kHeaderBytes = 44;
  constexpr uint32_t kChannels = 1;
  constexpr uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * kBytesPerSample);

  std::vector<uint8_t> out(kHeaderBytes + dataBytes);
  ByteWriter writer(out);
  writer.Text("RIFF");
  writer.LittleEndian(kHeaderBytes - 8 + dataBytes, 4);
  writer.Text("WAVEfmt ");
  writer.LittleEndian(16, 4);  // size of the format block
  writer.LittleEndian(1, 2);   // integer PCM
  writer.LittleEndian(kChannels, 2);
  writer.LittleEndian(PcmClip::kSampleRate, 4);
  writer.LittleEndian(PcmClip::kSampleRate * kChannels * kBytesPerSample, 4);
  writer.LittleEndian(kChannels * kBytesPerSample, 2);
  writer.LittleEndian(8 * kBytesPerSample, 2);
  writer.Text("data");
  writer.LittleEndian(dataBytes, 4);
  for (int16_t sample : clip.samples) writer.LittleEndian(static_cast<uint16_t>(sample), 2);
  return out;
}

}  // namespace engine
