// The sound of one note: oscillators, filter and envelope.
#pragma once

#include "synth/Score.h"
#include "synth/Signal.h"

namespace synth {

// A note held for `seconds`, with its release. It starts and ends in silence.
Signal renderNote(const Instrument& instrument, int pitch, double seconds);

}  // namespace synth
