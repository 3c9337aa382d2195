// The line breaking of dialogs, lists and tips.
#pragma once

#include <string>
#include <string_view>

namespace zenith::rules {

// Drops the text's own line feeds, then ends a line at the first space after every `size` bytes, so lines run
// longer than `size`. The last line ends with a line feed too. A size of 0 or less only drops the line feeds.
std::string addLineFeedToStrBySize(std::string_view text, int size = 0);

}  // namespace zenith::rules
