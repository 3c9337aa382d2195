/*
 * Expands a tree of elements by recursion: expand gets one set of variables per copy from
 * repetitions, and instantiate fills in that copy's formulas and expands its children with the
 * same variables. An inner element therefore sees the indices of those around it, and its own
 * index hides an outer one of the same name.
 */
#include "bake/Template.h"

#include <charconv>
#include <cmath>

#include "bake/Error.h"

namespace bake {
namespace {

constexpr int kMostCopies = 100'000;

std::string fill(std::string_view text, int line, const Variables& variables) {
  if (text.find("{{") == std::string_view::npos) return std::string(text);
  return within(fmt::format("line {}", line), [&] { return interpolate(text, variables); });
}

}  // namespace

std::optional<std::vector<double>> numbersOf(const Element& element, std::string_view key, size_t count,
                                             const Variables& variables) {
  const auto text = element.attribute(key);
  if (!text) return std::nullopt;
  std::vector<double> numbers;
  bool wellFormed = true;
  for (const std::string& word : splitWords(fill(*text, element.line, variables))) {
    const char* end = word.data() + word.size();
    double& number = numbers.emplace_back();
    // The whole word must be a number: "12px" stops at the p, while "inf" and "nan" parse but are
    // not finite.
    wellFormed &= std::from_chars(word.data(), end, number).ptr == end && std::isfinite(number);
  }
  if (!wellFormed || numbers.size() != count) {
    fail("line {}: {}=\"{}\" must be {} number{}", element.line, key, *text, count, count == 1 ? "" : "s");
  }
  return numbers;
}

std::optional<int> countOf(const Element& element, std::string_view key, const Variables& variables) {
  const auto numbers = numbersOf(element, key, 1, variables);
  if (!numbers) return std::nullopt;
  const double count = numbers->front();
  if (count < 0 || count > kMostCopies) fail("line {}: {} cannot be {}", element.line, key, count);
  // The cast drops a fraction, so 2.7 gives 2.
  return static_cast<int>(count);
}

std::vector<Variables> repetitions(const Element& element, const Variables& variables) {
  // The count is worked out before this element's own index exists, so its formula can use only
  // the enclosing variables.
  const auto count = countOf(element, "data-repeat", variables);
  if (!count) return {variables};
  const std::string index = element.attribute("data-index").value_or("i");
  // A count of 0 gives no copies, and the element disappears with all its children.
  std::vector<Variables> copies(*count, variables);
  for (int i = 0; i < *count; ++i) copies[i][index] = i;
  return copies;
}

Element instantiate(const Element& element, const Variables& variables) {
  Element copy{
      .name = element.name, .text = fill(element.text, element.line, variables), .line = element.line};
  for (const auto& [key, value] : element.attributes) {
    // The data- attributes steer the expansion and are left out of the result.
    if (!key.starts_with("data-")) copy.attributes.emplace_back(key, fill(value, element.line, variables));
  }
  for (const Element& child : element.children) {
    // A child may yield none, one or several. Under an outer repeat of 3 with index i, a child
    // with data-repeat="{{i}}" yields 0, 1 and 2 copies.
    for (Element& instance : expand(child, variables)) copy.children.push_back(std::move(instance));
  }
  return copy;
}

std::vector<Element> expand(const Element& element, const Variables& variables) {
  std::vector<Element> copies;
  for (const Variables& own : repetitions(element, variables)) copies.push_back(instantiate(element, own));
  return copies;
}

}  // namespace bake
