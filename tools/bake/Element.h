// An XML document as a tree.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

struct Element {
  std::string name;  // empty for a run of text
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;
  int line = 0;

  bool isText() const { return name.empty(); }
  std::optional<std::string> attribute(std::string_view key) const;

  // Calls `visit` for this element and everything in it.
  template <typename Visit>
  void walk(const Visit& visit) const {
    visit(*this);
    for (const Element& child : children) child.walk(visit);
  }
};

// The root element. Comments are dropped.
Element parseXml(std::string_view xml);
std::string toXml(const Element& element);

// The parts of a list such as "1 2, 3".
std::vector<std::string> splitWords(std::string_view list);

}  // namespace bake
