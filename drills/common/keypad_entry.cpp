#include "drills/common/keypad_entry.h"

#include "engine/platform/log.h"

namespace drills {

std::string WithDigit(std::string_view entry, std::string_view digit, KeypadLimit limit) {
  const int length = static_cast<int>(entry.size());
  const bool full = limit.test == LimitTest::Exactly ? length == limit.characters : length >= limit.characters;
  if (entry.empty() || entry == "0" || full) return std::string(digit);
  return std::string(entry) + std::string(digit);
}

std::string WithPoint(std::string_view entry) {
  if (entry.empty()) return "0.";
  if (entry.find('.') != std::string_view::npos) return std::string(entry);
  return std::string(entry) + ".";
}

std::string WithoutLast(std::string_view entry) {
  return std::string(entry.substr(0, entry.empty() ? 0 : entry.size() - 1));
}

KeypadEntry::KeypadEntry(engine::SceneObject& text, KeypadLimit limit) : m_limit(limit) {
  m_text = text.GetComponent<engine::Text>();
  if (!m_text) engine::LogError(text.Name() + ": the keypad entry has no text");
}

std::string KeypadEntry::Text() const {
  const engine::Text* t = m_text.Get();
  return t ? t->GetText() : std::string();
}

void KeypadEntry::SetText(const std::string& text) {
  if (engine::Text* t = m_text.Get()) t->SetText(text);
}

}  // namespace drills
