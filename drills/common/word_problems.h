#pragma once
// Word problems: templates in which tokens stand for the drawn numbers, and the lists a level
// builds from its table when it starts and drops when the child leaves it.
//
//   lists.Build(kTemplates);                                           // StartMode
//   drills::Fill(lists.Question(index), drills::kNumberTokens, 72, 3);  // "72このクッキーを1人に3こ…"
//   lists.Drop();                                                      // DestoryObject
//   drills::FillTokens(text, {{"1Str1", "算数"}, {"1Num1", "12"}});      // any tokens, in this order
//
// Both token families are replaced everywhere in the text, numbers in plain form. A build replaces
// what the lists held (never twice as long). Reading a dropped list or an index outside it (a
// press that completes after the child left the level) gives "" with a log line, never a crash.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drills {

struct TemplateTokens {
  std::string_view first, second;
  std::string_view third = {};  // families with a third number
};
inline constexpr TemplateTokens kNumberTokens{"1Number1", "2Number2"};
inline constexpr TemplateTokens kNumTokens{"1Num1", "2Num2", "3Num3"};

std::string Fill(std::string_view text, TemplateTokens tokens, int first, int second);
std::string Fill(std::string_view text, TemplateTokens tokens, int first, int second, int third);
// The same with numbers already written in their form ("2.35").
std::string Fill(std::string_view text, TemplateTokens tokens, std::string_view first, std::string_view second);

struct TokenValue {
  std::string_view token, value;
};
// Each token replaced everywhere by its value, the pairs one after another.
std::string FillTokens(std::string_view text, std::initializer_list<TokenValue> values);

struct WordProblem {
  const char* text;
  const char* unit = "";  // the unit word beside the answer
};

class WordProblemLists {
 public:
  void Build(std::span<const WordProblem> table);
  void Drop();
  int Count() const { return static_cast<int>(m_strQuestionList.size()); }
  std::string Question(int index) const { return At(m_strQuestionList, index); }
  std::string Unit(int index) const { return At(m_strTaniList, index); }

 private:
  static std::string At(const std::vector<std::string>& list, int index);

  std::vector<std::string> m_strQuestionList;
  std::vector<std::string> m_strTaniList;
};

}  // namespace drills
