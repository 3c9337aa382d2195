/*
 * Breaks a text into lines at its spaces, never inside a word.
 */
#include "app/rules/Text.h"

namespace zenith::rules {

std::string addLineFeedToStrBySize(std::string_view text, int size) {
  std::string result(text);
  std::erase(result, '\n');
  if (size <= 0) return result;

  for (std::size_t lineStart = 0; lineStart < result.size();) {
    // With size 4, "one two three" breaks at the space at index 7, giving "one two" and "three".
    const std::size_t space = result.find(' ', lineStart + static_cast<std::size_t>(size));
    if (space == std::string::npos) return result + '\n';
    result[space] = '\n';
    lineStart = space + 1;
  }
  return result;
}

}  // namespace zenith::rules
