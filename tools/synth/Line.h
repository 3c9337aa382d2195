// One line of a source, split into words and `name=value` options, which reports its own faults.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

class Line {
 public:
  // Where to put a number, and the range in which it must lie.
  struct Field {
    double& value;
    double low;
    double high;
  };

  Line(int number, std::string_view text);

  [[nodiscard]] bool empty() const { return words_.empty() && options_.empty(); }
  [[nodiscard]] const std::string& word(std::size_t index) const;
  [[nodiscard]] std::span<const std::string> wordsFrom(std::size_t index) const;
  [[nodiscard]] double number(std::string_view text, double low, double high) const;

  // Takes an option out of the line.
  std::optional<std::string> take(std::string_view option);
  // Takes an option of comma-separated numbers; fields that it leaves out keep their values.
  bool take(std::string_view option, std::initializer_list<Field> fields);
  void rejectOtherOptions() const;

  [[noreturn]] void fail(std::string_view problem) const;

 private:
  int number_;
  std::string text_;
  std::vector<std::string> words_;
  std::map<std::string, std::string, std::less<>> options_;
};

}  // namespace synth
