/*
 * Fills a sentence pair by pair, so a later placeholder is also found inside values put in
 * earlier.
 */
#include "drills/common/question_template.h"

namespace drills {

std::string FillTemplate(std::string_view sentence,
                         std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  std::string out(sentence);
  for (const auto& [placeholder, value] : values) {
    // An empty placeholder matches at every position, and the loop below would never end.
    if (placeholder.empty()) continue;
    for (std::size_t at = out.find(placeholder); at != std::string::npos;
         at = out.find(placeholder, at + value.size()))
      out.replace(at, placeholder.size(), value);
  }
  return out;
}

}  // namespace drills
