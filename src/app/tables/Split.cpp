/*
 * Cuts text into views of the caller's own characters, which must outlive the pieces, and reads id
 * lists on top of that.
 */
#include "app/tables/Split.h"

#include <algorithm>
#include <charconv>

namespace zenith {

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const auto end = std::min(text.find_first_of(separators, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::vector<int> splitIds(std::string_view list) {
  std::vector<int> ids;
  for (const std::string_view piece : split(list, ";")) {
    const char* const end = piece.data() + piece.size();
    int id = 0;
    const auto [stop, error] = std::from_chars(piece.data(), end, id);
    // from_chars stops at the first character that is no digit, so "62a" fails the second test; a
    // number too large for int fails the first.
    if (error == std::errc{} && stop == end) ids.push_back(id);
  }
  return ids;
}

}  // namespace zenith
