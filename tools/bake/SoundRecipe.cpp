/*
 * Renders the shared instruments and the source's text as one WAV; both are hashed, so changed
 * instruments change the fingerprint.
 */
#include "bake/Digest.h"
#include "bake/Recipe.h"
#include "synth/Synth.h"

namespace bake {

Recipe soundRecipe(const Source& source, const Shared& shared) {
  const std::string text = shared.instruments + source.text;
  return {Digest().add(text).text(), [text, file = source.stem + ".wav"](Workers&) {
            return Product{.files = {{file, synth::renderWav(text)}}, .summary = file};
          }};
}

}  // namespace bake
