/*
 * Works out a keypad cell's next text and judges a finished one, as functions on strings that keep
 * no state. Typed asks KeyReplaces whether to start over; the other edits ignore the cap.
 */
#include "drills/common/keypad_entry.h"

#include "drills/common/decimal.h"
#include "drills/common/number_forms.h"

namespace drills {

bool KeyReplaces(std::string_view text, EntryCap cap) {
  const int length = static_cast<int>(text.size());
  if (cap.characters <= 0 || text.empty() || text == "0") return true;
  // Length counts bytes. At cap 3, "512." holds four, so an exact cap appends the next key while
  // an orMore cap starts over.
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
  // The loop below steps back before it tests, so an empty text must leave here or the unsigned
  // index would wrap.
  if (end == 0) return {};
  // Step back over continuation bytes to the start of the last character.
  do --end;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
  return std::string(text.substr(0, end));
}

std::string WithPoint(std::string_view text) {
  if (text.empty()) return "0.";
  std::string out(text);
  if (text.find('.') == std::string_view::npos) out += '.';
  return out;
}

bool EntryMatches(AnswerCheck check, std::string_view typed, std::string_view answer) {
  switch (check) {
    case AnswerCheck::WholeNumber: {
      const std::optional<int> number = ParseNumber(typed);
      // Two failed parses would compare equal as empty optionals, so the typed side must first
      // hold a number.
      return number && number == ParseNumber(answer);
    }
    case AnswerCheck::Value: {
      const std::optional<Decimal> value = Decimal::Parse(typed);
      return value && value == Decimal::Parse(answer);
    }
    case AnswerCheck::Text: return typed == answer;
  }
  return false;
}

}  // namespace drills
