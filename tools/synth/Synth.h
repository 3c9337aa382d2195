// The synthesiser: turns the text of an effect or a piece of music (docs/sound.md) into a sound file.
#pragma once

#include <string>
#include <string_view>

namespace synth {

// The bytes of a 44.1 kHz, 16-bit stereo WAV file; the same source always gives the same bytes.
// Throws std::runtime_error, naming and quoting the line, when the source is malformed.
std::string renderWav(std::string_view source);

// Changes whenever a source would render differently, so that baked sounds are made again.
std::string_view version();

}  // namespace synth
