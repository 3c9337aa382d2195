/*
 * Renders one note by summing the layers of an instrument into a single signal. In each layer the
 * unison oscillators are added together, then pass through the optional filter, the envelope and
 * the optional drive. Pitch, FM index and filter cut-off are refreshed once per control block,
 * while the envelope is worked out for every frame. Random numbers come from seeds derived from
 * the pitch, so a note repeats exactly.
 */
#include "synth/Voice.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace synth {
namespace {

// Pitch and cut-off move slowly enough to be worked out once in this many frames.
constexpr std::size_t kControlFrames = 8;
constexpr double kVibratoOnsetSeconds = 0.35;

// Falls from 1 to a hundredth in `seconds`.
double decayed(double time, double seconds) { return std::exp(-4.6 * time / seconds); }

double valueAt(const Fading& fading, double time) { return fading.amount * decayed(time, fading.seconds); }

// The release scales whatever level the attack or decay has reached, so a note let go in
// mid-attack fades without a jump. Time must stay within the hold plus the release, or the square
// would rise again; addLayer's frame count sees to that.
double levelAt(const Layer& layer, double time, double heldSeconds) {
  const Envelope& envelope = layer.envelope;
  double level = time < envelope.attack
                     ? time / envelope.attack
                     : std::lerp(envelope.sustain, 1.0, decayed(time - envelope.attack, envelope.decay));
  if (time > heldSeconds) level *= std::pow(1 - (time - heldSeconds) / envelope.release, 2);
  if (layer.tremolo.depth > 0) {
    level *= 1 - layer.tremolo.depth * (1 - std::cos(kTurn * layer.tremolo.hz * time)) / 2;
  }
  return level;
}

// A fixed frequency replaces only the note's pitch; transpose, bend, glide and vibrato still
// apply. Pitch 57 gives 440 * 2^(-12/12) = 220 Hz.
double frequencyAt(const Layer& layer, int pitch, double time) {
  const double vibrato = layer.vibrato.depth * std::min(1.0, time / kVibratoOnsetSeconds) *
                         std::sin(kTurn * layer.vibrato.hz * time);
  const double semitones = layer.transpose + valueAt(layer.bend, time) + layer.glide * time + vibrato;
  return layer.hz.value_or(440 * std::exp2((pitch - 69) / 12.0)) * std::exp2(semitones / 12);
}

// A sawtooth whose jump is rounded over two samples (a polynomial band-limited step), against aliasing.
double sawtooth(double phase, double step) {
  // The ramp runs from -1 to 1, and the corrections bring both sides of the jump to 0: -1 + 1 at
  // phase 0, 1 - 1 just below phase 1. The step must stay under 0.5, or the two rounded zones
  // would overlap.
  const double ramp = 2 * phase - 1;
  if (phase < step) return ramp + std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
  return ramp;
}

double wrapped(double phase) { return phase - std::floor(phase); }

// One of a layer's unison copies.
class Oscillator {
 public:
  Oscillator(const Layer& layer, int copy, std::uint32_t seed) : layer_(layer), noise_(seed) {
    // Three copies get sides -1, 0 and 1; a lone copy is centred separately, as the formula would
    // divide by zero.
    const double side = layer.unison == 1 ? 0 : 2.0 * copy / (layer.unison - 1) - 1;
    detune_ = std::exp2(side * layer.detune / 1200);
    placement_ = panned(side * 0.8) * (1 / std::sqrt(layer.unison));
    // Copies that started in step would all begin with the same spike.
    if (layer.unison > 1) phase_ = random();
  }

  Frame next(double hz, double fmIndex) {
    // The cap keeps the step below half a turn, as sawtooth needs, however high bend or glide
    // takes the pitch.
    const double step = std::min(0.45, hz * detune_ / kSampleRate);
    const double value = sample(step, fmIndex);
    phase_ = wrapped(phase_ + step);
    modulatorPhase_ = wrapped(modulatorPhase_ + step * layer_.fmRatio);
    return placement_ * value;
  }

 private:
  double random() { return static_cast<double>(noise_()) / std::mt19937::max(); }

  double sample(double step, double fmIndex) {
    switch (layer_.wave) {
      case Wave::Sine: return std::sin(kTurn * phase_ + fmIndex * std::sin(kTurn * modulatorPhase_));
      case Wave::Saw: return sawtooth(phase_, step);
      // Two saws half a turn apart cancel their slopes: at phase 0.25 this is -0.5 - 0.5 = -1, at
      // 0.75 it is 0.5 + 0.5 = 1.
      case Wave::Square: return sawtooth(phase_, step) - sawtooth(wrapped(phase_ + 0.5), step);
      case Wave::Noise: return 2 * random() - 1;
    }
    return 0;
  }

  const Layer& layer_;
  std::mt19937 noise_;
  Frame placement_;
  double detune_ = 1;
  double phase_ = 0;
  double modulatorPhase_ = 0;
};

// A resonant filter of 12 dB an octave, in the trapezoidal form that stays stable while it is swept.
class StateVariableFilter {
 public:
  // Must run before the first next, since a zero scale would pass no band signal. The state is
  // left alone, so a sweep can retune in mid-note.
  void tune(const Filter& filter, double octaves) {
    // The upper limit stays below half the sample rate, where the tangent would blow up.
    const double hz = std::clamp(filter.hz * std::exp2(octaves), 20.0, 18000.0);
    pass_ = filter.pass;
    gain_ = std::tan(std::numbers::pi * hz / kSampleRate);
    damping_ = 1 / filter.resonance;
    scale_ = 1 / (1 + gain_ * (gain_ + damping_));
  }

  Frame next(Frame input) {
    const Frame band = (bandState_ + (input - lowState_) * gain_) * scale_;
    const Frame low = lowState_ + band * gain_;
    bandState_ = band * 2 - bandState_;
    lowState_ = low * 2 - lowState_;
    if (pass_ == Pass::Low) return low;
    return pass_ == Pass::Band ? band : input - band * damping_ - low;
  }

 private:
  Pass pass_ = Pass::Low;
  double gain_ = 0;
  double damping_ = 0;
  double scale_ = 0;
  Frame bandState_;
  Frame lowState_;
};

// Dividing by tanh(drive) keeps a full-scale input at full scale. The drive must not be zero.
Frame saturated(Frame frame, double drive) {
  const Frame driven = frame * drive;
  return Frame{std::tanh(driven.left), std::tanh(driven.right)} * (1 / std::tanh(drive));
}

// The seed is shared by reference, so it keeps counting across layers and no two copies in a note
// draw the same noise.
void addLayer(Signal& note, const Layer& layer, int pitch, double heldSeconds, std::uint32_t& seed) {
  std::vector<Oscillator> oscillators;
  oscillators.reserve(layer.unison);
  for (int copy = 0; copy < layer.unison; ++copy) oscillators.emplace_back(layer, copy, ++seed);
  StateVariableFilter filter;
  double hz = 0;
  double fmIndex = 0;

  const std::size_t frames = framesIn(heldSeconds + layer.envelope.release);
  // Layers may have different releases, so the note only ever grows, and earlier layers stay
  // intact.
  note.resize(std::max(note.size(), frames));
  for (std::size_t i = 0; i < frames; ++i) {
    const double time = secondsIn(i);
    if (i % kControlFrames == 0) {
      hz = frequencyAt(layer, pitch, time);
      fmIndex = valueAt(layer.fmIndex, time);
      if (layer.filter) filter.tune(*layer.filter, valueAt(layer.sweep, time) + layer.open * time);
    }
    Frame frame;
    for (Oscillator& oscillator : oscillators) frame += oscillator.next(hz, fmIndex);
    if (layer.filter) frame = filter.next(frame);
    frame = frame * levelAt(layer, time, heldSeconds);
    // Drive follows the envelope, so the distortion eases as the note fades; the layer's level
    // comes after and changes loudness alone.
    if (layer.drive > 0) frame = saturated(frame, layer.drive);
    note[i] += frame * layer.level;
  }
}

}  // namespace

Signal renderNote(const Instrument& instrument, int pitch, double seconds) {
  Signal note;
  std::uint32_t seed = pitch * 100;
  for (const Layer& layer : instrument) addLayer(note, layer, pitch, seconds, seed);
  return note;
}

}  // namespace synth
