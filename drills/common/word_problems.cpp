/*
 * Puts drawn numbers into problem texts and holds a level's questions and units. The Fill
 * overloads and FillTokens all work on a copy of the text through ReplaceAll, and both list
 * readers go through At, which checks the index.
 */
#include "drills/common/word_problems.h"

#include "drills/common/number_forms.h"
#include "engine/platform/log.h"

namespace drills {
namespace {

// The search goes on behind the inserted text, so a value that contains its own token is not
// replaced again. The token must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view token, std::string_view by) {
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
    text.replace(at, token.size(), by);
}

}  // namespace

std::string Fill(std::string_view text, TemplateTokens tokens, std::string_view first, std::string_view second) {
  std::string out(text);
  ReplaceAll(out, tokens.first, first);
  ReplaceAll(out, tokens.second, second);
  return out;
}

std::string Fill(std::string_view text, TemplateTokens tokens, int first, int second) {
  return Fill(text, tokens, Plain(first), Plain(second));
}

std::string Fill(std::string_view text, TemplateTokens tokens, int first, int second, int third) {
  std::string out = Fill(text, tokens, first, second);
  // Families without a third number leave this token empty, and it must then be skipped.
  if (!tokens.third.empty()) ReplaceAll(out, tokens.third, Plain(third));
  return out;
}

std::string FillTokens(std::string_view text, std::initializer_list<TokenValue> values) {
  std::string out(text);
  // Later pairs also see earlier values: A to B, then B to C, turns "A" into "C".
  for (const TokenValue& v : values) ReplaceAll(out, v.token, v.value);
  return out;
}

void WordProblemLists::Build(std::span<const WordProblem> table) {
  // Both lists get the table's length, so one index reads a question and its unit.
  m_strQuestionList.assign(table.size(), {});
  m_strTaniList.assign(table.size(), {});
  for (std::size_t i = 0; i < table.size(); ++i) {
    m_strQuestionList[i] = table[i].text;
    m_strTaniList[i] = table[i].unit;
  }
}

void WordProblemLists::Drop() {
  m_strQuestionList.clear();
  m_strTaniList.clear();
}

std::string WordProblemLists::At(const std::vector<std::string>& list, int index) {
  if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
  engine::LogError("Word problem " + std::to_string(index) + " read from a list of " + std::to_string(list.size()));
  return {};
}

}  // namespace drills
