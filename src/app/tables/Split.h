// Cuts up the id lists of the tables, such as "622;623;624".
#pragma once

#include <string_view>
#include <vector>

namespace zenith {

// The longest runs of `text` that hold none of the `separators`, in order; so no piece is empty.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = "\t");

// The numbers of a list joined by ";". A piece that is not a number is left out.
std::vector<int> splitIds(std::string_view list);

}  // namespace zenith
