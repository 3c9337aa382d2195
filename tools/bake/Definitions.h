// Everything that a drawing may refer to by id: its own definitions and those of the art libraries it uses.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "bake/Element.h"
#include "bake/Formula.h"

namespace bake {

// The text of each library in art/, by its stem.
using Libraries = std::map<std::string, std::string>;

class Definitions {
 public:
  // `drawing` must outlive this. Of two definitions with one id, the one nearer to the drawing holds.
  Definitions(const Element& drawing, const Libraries& libraries);
  Definitions(const Definitions&) = delete;
  Definitions& operator=(const Definitions&) = delete;

  // A <defs> with the style sheets and with just what `content` refers to, directly or not. Formulas in
  // definitions see the frame's variables.
  Element neededBy(const Element& content, const Variables& variables) const;

 private:
  struct Definition {
    const Element* element;
    std::string file;  // empty for the drawing itself
  };

  void addFile(const Element& root, const std::string& file);
  void addDefinition(const Element& element, const std::string& file);
  std::vector<size_t> candidatesFor(const std::string& id) const;
  static std::vector<Element> instances(const Definition& definition, const Variables& variables);

  std::deque<Element> libraries_;
  std::vector<Definition> definitions_;                        // nearest first
  std::vector<Definition> styles_;                             // nearest last, since later rules win
  std::map<std::string, size_t> byId_;                         // into definitions_
  std::vector<std::pair<std::string, size_t>> byIdBeginning_;  // ids with a formula, up to that formula
};

}  // namespace bake
