// Plays a score's tracks together and brings the result to its finished level.
#pragma once

#include "synth/Score.h"
#include "synth/Signal.h"

namespace synth {

// The whole score. What rings on past the end of music sounds over its start; an effect fades out.
Signal mixDown(const Score& score);

// Scales the loudest tenth of a second to `loudness` (RMS, dBFS) and rounds off peaks to under -1 dBFS.
void master(Signal& signal, double loudness);

}  // namespace synth
