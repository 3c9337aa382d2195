// The {{…}} formulas of drawings (docs/resources.md).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace bake {

using Variables = std::map<std::string, double, std::less<>>;

// `text` with each {{formula}} replaced by its value. Numbers are written with at most five decimals.
std::string interpolate(std::string_view text, const Variables& variables);

}  // namespace bake
