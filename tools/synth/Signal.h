// Stereo audio in memory, and the arithmetic that all stages of the synthesiser share.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

// One instant of sound; full scale is ±1.
struct Frame {
  float left = 0;
  float right = 0;

  Frame& operator+=(Frame other) { return *this = {left + other.left, right + other.right}; }
  friend Frame operator+(Frame a, Frame b) { return a += b; }
  friend Frame operator-(Frame a, Frame b) { return {a.left - b.left, a.right - b.right}; }
  friend Frame operator*(Frame a, Frame b) { return {a.left * b.left, a.right * b.right}; }
  friend Frame operator*(Frame a, double gain) {
    return a * Frame{static_cast<float>(gain), static_cast<float>(gain)};
  }
};

using Signal = std::vector<Frame>;

inline std::size_t framesIn(double seconds) { return std::llround(seconds * kSampleRate); }
inline double secondsIn(std::size_t frames) { return static_cast<double>(frames) / kSampleRate; }
inline double gainOf(double decibels) { return std::pow(10, decibels / 20); }

// The gains of equal power that place a sound between left (-1) and right (1).
inline Frame panned(double position) {
  return {static_cast<float>(std::sqrt(1 - position)), static_cast<float>(std::sqrt(1 + position))};
}

// A gentle filter of 6 dB an octave.
class OnePole {
 public:
  explicit OnePole(double hz) : rate_(1 - std::exp(-kTurn * hz / kSampleRate)) {}

  Frame lowpass(Frame input) { return state_ += (input - state_) * rate_; }
  Frame highpass(Frame input) { return input - lowpass(input); }

 private:
  double rate_;
  Frame state_;
};

}  // namespace synth
