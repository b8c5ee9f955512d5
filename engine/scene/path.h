#pragma once
// Object paths: names joined by "/", a step "name[i]" meaning the i-th of the siblings so named;
// paths of child indices are written the same way, "1/0/2".
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Splits one step into its name and index (0 when it has none).
void SplitPathStep(std::string_view step, std::string_view& name, int& index);
// {1, 0, 2} as "1/0/2".
std::string IndexPath(std::initializer_list<int> indices);

}  // namespace engine
