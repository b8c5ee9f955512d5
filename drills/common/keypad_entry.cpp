#include "drills/common/keypad_entry.h"


namespace drills {

bool KeyReplaces(std::string_view text, EntryCap cap) {
  const int length = static_cast<int>(text.size());
  if (cap.characters <= 0 || text.empty() || text == "0") return true;
  return cap.orMore ? length >= cap.characters : length == cap.characters;
}

std::string Typed(std::string_view text, std::string_view key, EntryCap cap) {
  if (KeyReplaces(text, cap)) return std::string(key);
  std::string out(text);
  out += key;
  return out;
}

std::string WithoutLastCharacter(std::string_view text) {
  std::size_t end = text.size();
  if (end == 0) return {};
  // Step back over continuation bytes to the start of the last character.
  do --end;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
  return std::string(text.substr(0, end));
}

}  // namespace drills
