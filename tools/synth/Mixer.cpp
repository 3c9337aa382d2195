/*
 * Renders each track by itself, places it in the stereo field, and adds it to a dry mix and to the
 * sends for echo and reverb, which then act once on the sum of all tracks. Looping music is
 * rendered longer than it lasts, so that its tail can be folded back. Mastering is a separate,
 * later step that works on any finished signal.
 */
#include "synth/Mixer.h"

#include <algorithm>
#include <map>

#include "synth/Space.h"
#include "synth/Voice.h"

namespace synth {
namespace {

constexpr double kTailSeconds = 8;   // long enough for releases, echoes and reverb to die away
constexpr double kFadeShare = 0.15;  // of an effect's length
constexpr double kLoudnessSeconds = 0.1;
constexpr float kKnee = 0.6F;
constexpr float kCeiling = 0.86F;  // -1.3 dBFS

Signal renderTrack(const Track& track, std::size_t frames) {
  // Music plays the same few notes over and over, so each is synthesised only once.
  std::map<std::pair<int, double>, Signal> sounds;
  Signal signal(frames);
  for (const Note& note : track.notes) {
    Signal& sound = sounds[{note.pitch, note.seconds}];
    // The key leaves out the gain, which is applied below, so loud and soft notes share one sound.
    if (sound.empty()) sound = renderNote(track.instrument, note.pitch, note.seconds);
    const std::size_t start = framesIn(note.start);
    // A sound that runs past the end of the buffer is cut off there.
    for (std::size_t i = 0; i < sound.size() && start + i < frames; ++i) {
      signal[start + i] += sound[i] * note.gain;
    }
  }
  return signal;
}

// Dips quickly on each beat and swells back before the next.
void pump(Signal& signal, double depth, double beatSeconds) {
  constexpr double kFall = 0.03;  // beats
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double beats = secondsIn(i) / beatSeconds;
    const double phase = beats - std::floor(beats);
    // The dip rises in a straight line to 1, then falls as a square and is back at 0 when the next
    // beat starts, so the level does not jump. With a depth of 0.5 the gain is 0.5 at phase 0.03
    // and 0.875 at phase 0.515.
    const double dip = phase < kFall ? phase / kFall : std::pow((1 - phase) / (1 - kFall), 2);
    signal[i] = signal[i] * (1 - depth * dip);
  }
}

void removeRumble(Signal& signal) {
  OnePole filter(25);
  for (Frame& frame : signal) frame = filter.highpass(frame);
}

void wrapTail(Signal& signal, std::size_t frames) {
  // The remainder lets a tail go round more than once: in a loop of 3 seconds, what sounds at
  // second 7 lands on second 1. The loop needs at least one frame.
  for (std::size_t i = frames; i < signal.size(); ++i) signal[i % frames] += signal[i];
  signal.resize(frames);
}

void fadeOut(Signal& signal) {
  const double fadeSeconds = secondsIn(signal.size()) * kFadeShare;
  // Counts back from the end, so the last frame becomes silent. An effect of 2 seconds fades over
  // its last 0.3.
  for (std::size_t i = 0; i < framesIn(fadeSeconds); ++i) {
    Frame& frame = signal[signal.size() - 1 - i];
    frame = frame * (secondsIn(i) / fadeSeconds);
  }
}

double loudestRms(const Signal& signal) {
  const auto power = [](Frame frame) { return (frame.left * frame.left + frame.right * frame.right) / 2; };
  const std::size_t window = framesIn(kLoudnessSeconds);
  double sum = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    sum += power(signal[i]);
    // Drops the frame that leaves the window, so the sum need not be built anew for each position.
    if (i >= window) sum -= power(signal[i - window]);
    loudest = std::max(loudest, sum);
  }
  // Divides by the full window even for a shorter signal, which therefore measures as quieter.
  return std::sqrt(loudest / static_cast<double>(window));
}

float limited(float sample) {
  constexpr float kRoom = kCeiling - kKnee;
  const float excess = std::abs(sample) - kKnee;
  // Since tanh stays within 1, the result stays within the ceiling. A sample of 1.0 has an excess
  // of 0.4 and comes out at about 0.84.
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

Signal mixDown(const Score& score) {
  const std::size_t frames = framesIn(score.seconds + (score.loops ? kTailSeconds : 0));
  Signal mix(frames);
  Signal echoSend(frames);
  Signal reverbSend(frames);
  for (const Track& track : score.tracks) {
    Signal signal = renderTrack(track, frames);
    if (track.pump > 0) pump(signal, track.pump, score.beatSeconds);
    const Frame placement = panned(track.pan) * gainOf(track.level);
    for (std::size_t i = 0; i < frames; ++i) {
      // The sends are fed after pump, pan and level, so turning a track down also turns down its
      // echo and reverb.
      const Frame frame = signal[i] * placement;
      mix[i] += frame;
      echoSend[i] += frame * track.echo;
      reverbSend[i] += frame * track.reverb;
    }
  }
  addEcho(mix, echoSend, score.echoSeconds, score.echoFeedback);
  addReverb(mix, reverbSend, score.reverbSeconds);
  removeRumble(mix);
  if (score.loops) {
    wrapTail(mix, framesIn(score.seconds));
  } else {
    fadeOut(mix);
  }
  return mix;
}

void master(Signal& signal, double loudness) {
  constexpr double kSilence = 1e-6;
  // The lower bound keeps a silent signal from dividing by zero. The gain is set before peaks are
  // rounded off, so a signal with high peaks can end up a little below the target.
  const double gain = gainOf(loudness) / std::max(loudestRms(signal), kSilence);
  for (Frame& frame : signal) {
    const Frame scaled = frame * gain;
    frame = {limited(scaled.left), limited(scaled.right)};
  }
}

}  // namespace synth
