// Making and reading a table whose ids rise by one from row to row.
#pragma once

#include <array>
#include <optional>

namespace zenith::datas {

// The rows that `rowOf` gives for the numbers 1 to Count.
template <int Count, typename RowOf>
auto tabulate(RowOf rowOf) {
  std::array<decltype(rowOf(1)), Count> rows;
  for (int number = 1; number <= Count; ++number) rows[number - 1] = rowOf(number);
  return rows;
}

template <typename Rows>
std::optional<typename Rows::value_type> rowById(const Rows& rows, int id) {
  if (id < rows.front().id || id > rows.back().id) return std::nullopt;
  return rows[id - rows.front().id];
}

}  // namespace zenith::datas
