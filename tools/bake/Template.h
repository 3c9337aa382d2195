// Turns an element with formulas and data-repeat into plain SVG.
#pragma once

#include <string_view>
#include <vector>

#include "bake/Element.h"
#include "bake/Formula.h"

namespace bake {

// Exactly `count` numbers from an attribute, after its formulas; nothing if the element lacks it.
std::optional<std::vector<double>> numbersOf(const Element& element, std::string_view key, size_t count,
                                             const Variables& variables = {});
std::optional<int> countOf(const Element& element, std::string_view key, const Variables& variables);

// The variables of each copy that the element's data-repeat asks for; without it, of the one copy.
std::vector<Variables> repetitions(const Element& element, const Variables& variables);

// One copy of the element, with all formulas worked out and everything in it repeated.
Element instantiate(const Element& element, const Variables& variables);

// All copies of the element.
std::vector<Element> expand(const Element& element, const Variables& variables);

}  // namespace bake
