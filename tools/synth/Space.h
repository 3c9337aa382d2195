// The echo and the reverb. Each adds to `mix` what it makes of `send`, a signal of the same length.
#pragma once

#include "synth/Signal.h"

namespace synth {

// Repeats that bounce from side to side, each duller than the last.
void addEcho(Signal& mix, const Signal& send, double seconds, double feedback);

// A hall whose sound dies away by 60 dB in `seconds`.
void addReverb(Signal& mix, const Signal& send, double seconds);

}  // namespace synth
