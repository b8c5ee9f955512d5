/*
 * Reads and writes the steps of the object paths that SceneObject looks up and logs.
 */
#include "engine/scene/path.h"

#include <charconv>

namespace engine {

void SplitPathStep(std::string_view step, std::string_view& name, int& index) {
  index = 0;
  name = step;
  if (step.size() < 3 || step.back() != ']') return;
  const size_t open = step.rfind('[');
  if (open == std::string_view::npos || open == 0) return;
  const std::string_view digits = step.substr(open + 1, step.size() - open - 2);
  int value = 0;
  auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole bracket must be a number: "item[2]" gives "item" and 2, while "item[]" and
  // "item[2x]" stay plain names with index 0.
  if (ec != std::errc() || p != digits.data() + digits.size()) return;
  name = step.substr(0, open);
  index = value;
}

std::string IndexPath(std::initializer_list<int> indices) {
  std::string out;
  for (int index : indices) out += (out.empty() ? "" : "/") + std::to_string(index);
  return out;
}

}  // namespace engine
