/*
 * Splits a line once and then lets its reader use it up. Words stay and are read by index, while
 * options are removed as they are taken, so that whatever remains at the end is an option nobody
 * knew. Every fault goes through one function that adds the line's number and text.
 */
#include "synth/Line.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace synth {

// A comment starts only at a word that begins with '#', so the note F#2 is kept whole. If an
// option is given twice, the later value replaces the earlier.
Line::Line(int number, std::string_view text) : number_(number) {
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word && !word.starts_with('#');) {
    text_ += text_.empty() ? word : ' ' + word;
    if (const auto equals = word.find('='); equals != std::string::npos) {
      options_[word.substr(0, equals)] = word.substr(equals + 1);
    } else {
      words_.push_back(word);
    }
  }
}

const std::string& Line::word(std::size_t index) const {
  if (index >= words_.size()) fail("a word is missing");
  return words_[index];
}

std::span<const std::string> Line::wordsFrom(std::size_t index) const {
  // word() fails when nothing is left, so the span is never empty.
  return {&word(index), words_.size() - index};
}

double Line::number(std::string_view text, double low, double high) const {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12x" is refused.
  const bool isNumber = error == std::errc{} && end == text.data() + text.size();
  if (isNumber && value >= low && value <= high) return value;
  fail(fmt::format("'{}' is not a number from {} to {}", text, low, high));
}

std::optional<std::string> Line::take(std::string_view option) {
  const auto found = options_.find(option);
  if (found == options_.end()) return std::nullopt;
  return options_.extract(found).mapped();
}

bool Line::take(std::string_view option, std::initializer_list<Field> fields) {
  const auto values = take(option);
  if (!values) return false;
  std::string_view rest = *values;
  for (const Field& field : fields) {
    const auto comma = rest.find(',');
    field.value = number(rest.substr(0, comma), field.low, field.high);
    // The values have run out, perhaps before the fields. Leaving the loop below means the
    // reverse, a value without a field.
    if (comma == std::string_view::npos) return true;
    rest.remove_prefix(comma + 1);
  }
  fail(fmt::format("'{}' has too many values", option));
}

void Line::rejectOtherOptions() const {
  if (!options_.empty()) fail(fmt::format("unknown option '{}'", options_.begin()->first));
}

void Line::fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("line {}: {}, in \"{}\"", number_, problem, text_));
}

}  // namespace synth
