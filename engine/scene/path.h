#pragma once
// Object paths: names joined by "/", a step "name[i]" meaning the i-th of the siblings so named.
#include <string_view>

namespace engine {

// Splits one step into its name and index (0 when it has none).
void SplitPathStep(std::string_view step, std::string_view& name, int& index);

}  // namespace engine
