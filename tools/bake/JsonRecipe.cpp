/*
 * Copies a JSON source unchanged to its own path; the text is parsed only so that malformed JSON
 * throws.
 */
#include <nlohmann/json.hpp>

#include "bake/Digest.h"
#include "bake/Recipe.h"

namespace bake {

Recipe jsonRecipe(const Source& source, const Shared& /*shared*/) {
  return {Digest().add(source.text).text(), [source](Workers&) {
            [[maybe_unused]] const auto parsesOrThrows = nlohmann::json::parse(source.text);
            return Product{.files = {{source.path, source.text}}};
          }};
}

}  // namespace bake
