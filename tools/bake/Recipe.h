// What each kind of source is made into.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/Definitions.h"
#include "bake/Workers.h"

namespace bake {

struct Source {
  std::string path;  // from the source folder, such as "fonts/bold.font.json"
  std::string stem;  // "fonts/bold"
  std::string text;
};

// What sources draw on besides their own text.
struct Shared {
  Libraries libraries;
  std::string instruments;
};

struct Product {
  std::map<std::string, std::string> files;  // contents, by path from the output folder
  std::vector<std::string> images;           // stems
  std::string summary;                       // for the log; a plain copy has none
};

struct Recipe {
  std::string fingerprint;  // changes whenever the product would
  std::function<Product(Workers&)> make;
};

Recipe sheetRecipe(const Source& source, const Shared& shared);
Recipe fontRecipe(const Source& source, const Shared& shared);
Recipe jsonRecipe(const Source& source, const Shared& shared);
Recipe soundRecipe(const Source& source, const Shared& shared);

}  // namespace bake
